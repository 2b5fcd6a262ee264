#pragma once

#include "host/Options.h"

/** Renders the input file through the VST3. On a HostError the output file is left as it was. */
void render (const juce::File& bundle, const Options& options);
