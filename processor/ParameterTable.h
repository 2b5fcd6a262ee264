#pragma once

#include "processor/ParameterIDs.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The items of the choice parameters. */
extern const juce::StringArray filterChoicesStr, syncValuesString, midiNote, interpolationItemsUI, LFOWaveName,
    distChoicesStr;

/** Makes all 1,150 parameters, in the order of the processor's parameter list. */
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

/** The default of the parameter with this ID, in its own units. */
float getParameterDefault (const juce::String& parameterID);
