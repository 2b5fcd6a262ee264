#pragma once

#include <juce_core/juce_core.h>

/** The preset file of the installed plug-in: at the top of its bundle, or beside the Standalone where that has none. */
juce::File getInstalledPresetFile();
