#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

using Signal = juce::AudioBuffer<float>;

constexpr double testRate = 48000.0;

/** The number of samples in this many seconds at the test rate. */
constexpr int seconds (double time)
{
    return (int) (time * testRate);
}

/** Sample i of every channel is sampleAt (i). */
Signal generate (int length, const std::function<double (int)>& sampleAt, int numChannels = 2);

Signal constant (int length, float level, int numChannels = 2);
Signal impulse (int length);
Signal sine (int length, double frequency, double amplitude = 0.5);

/** Different in each channel, the same on every call, and from -0.5 to 0.5. */
Signal noise (int length, int numChannels = 2);

Signal channelOf (const Signal& signal, int channel);

float lastSample (const Signal& signal, int channel = 0);
float peak (const Signal& signal);

/** The amplitude of one frequency in channel 0, over the second half of the signal. */
double amplitudeAt (const Signal& signal, double frequency);

/** The largest difference between two signals of the same shape, from a sample on; infinite if either has a NaN. */
float maxDifference (const Signal& a, const Signal& b, int start = 0);
