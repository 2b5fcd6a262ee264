#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Inside the graph every signal has two channels, whatever the host's layout. */
constexpr int numGraphChannels = 2;

/** True if the buffer holds no NaN and no infinity. */
bool isFinite (const juce::AudioBuffer<float>& buffer) noexcept;

/** Replaces every NaN and infinity with 0 and leaves the other samples as they are. */
void silenceNonFinite (juce::AudioBuffer<float>& buffer) noexcept;

/** The RMS of one channel, which is finite for any finite signal. */
double getRms (const juce::AudioBuffer<float>& buffer, int channel) noexcept;
