#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The level of one channel: it rises at once and falls linearly in decibels.

    The audio thread measures; getCurrentValue() may be called from any thread.
*/
class LevelMeter
{
public:
    static constexpr float floorDecibels = -100.0f;
    static constexpr double fallSeconds = 0.5;

    void prepare (double sampleRate) noexcept
    {
        level.reset (sampleRate, fallSeconds);
        publish();
    }

    /** Moves on by one block of the given RMS (linear gain). One that isn't finite counts as silence. */
    void measure (double rms, int numSamples) noexcept
    {
        const auto decibels =
            (float) juce::Decibels::gainToDecibels<double> (std::isfinite (rms) ? rms : 0.0, floorDecibels);

        if (level.skip (numSamples) > decibels)
            level.setTargetValue (decibels);
        else
            level.setCurrentAndTargetValue (decibels);

        publish();
    }

    /** Drops to the floor, for a channel that is not being measured. */
    void clear() noexcept
    {
        level.setCurrentAndTargetValue (floorDecibels);
        publish();
    }

    /** The level in decibels. */
    float getCurrentValue() const noexcept { return published.load (std::memory_order_relaxed); }

private:
    void publish() noexcept { published.store (level.getCurrentValue(), std::memory_order_relaxed); }

    juce::SmoothedValue<float> level { floorDecibels };
    std::atomic<float> published { floorDecibels };
};
