/*
 * Finds and removes NaN and infinity in audio buffers, and measures the level of a channel.
 * silenceNonFinite first asks isFinite, so that the slower, branching loop runs only for a buffer
 * that needs it.
 */
#include "dsp/Samples.h"

#include <numeric>

bool isFinite (const juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numSamples = buffer.getNumSamples();
    int numNonFinite = 0; // counted, since an early exit would keep the loop from vectorising

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto* samples = buffer.getReadPointer (channel);

        for (int i = 0; i < numSamples; ++i)
            numNonFinite += std::isfinite (samples[i]) ? 0 : 1;
    }

    return numNonFinite == 0;
}

void silenceNonFinite (juce::AudioBuffer<float>& buffer) noexcept
{
    // Leaving early also avoids getWritePointer, which would drop JUCE's mark of a cleared buffer,
    // the one getRms takes its shortcut from.
    if (isFinite (buffer))
        return;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (samples[i]))
                samples[i] = 0.0f;
    }
}

double getRms (const juce::AudioBuffer<float>& buffer, int channel) noexcept
{
    if (buffer.hasBeenCleared())
        return 0.0;

    const auto* samples = buffer.getReadPointer (channel);
    const auto numSamples = buffer.getNumSamples();

    // Independent partial sums let the compiler vectorise what it may not reorder by itself.
    constexpr int numLanes = 8;
    // The sums are doubles because the square of a float above about 1.8e19 would overflow to
    // infinity as a float.
    double sums[numLanes] {};
    int i = 0;

    for (; i + numLanes <= numSamples; i += numLanes)
        for (int lane = 0; lane < numLanes; ++lane)
            sums[lane] += juce::square ((double) samples[i + lane]);

    for (; i < numSamples; ++i)
        sums[0] += juce::square ((double) samples[i]);

    return std::sqrt (std::accumulate (std::begin (sums), std::end (sums), 0.0) / numSamples);
}
