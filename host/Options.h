#pragma once

#include <juce_core/juce_core.h>

/** What the command line asks for. */
struct Options
{
    struct Setting
    {
        juce::String parameterID;
        double value;
    };

    /** Throws a HostError if the arguments make no sense. */
    static Options parse (const juce::StringArray& arguments);

    static const char* const usage;

    juce::File input, output;
    std::vector<Setting> settings;
    int program = 0, blockSize = 512;
    double bpm = 120.0;
};
