#pragma once

#include "dsp/Samples.h"

/** The recent history of a stereo signal: an effect writes a whole block, then reads behind it. */
class EffectRingBuffer
{
public:
    /** A place between two neighbouring samples of the ring. */
    struct Tap
    {
        int index, nextIndex;
        float fraction;
    };

    /** Sets the length in samples and rewinds. The samples that fit keep their values. */
    void resize (int newSize);

    /** Silences the history, without allocating. */
    void clear() noexcept;

    int getSize() const noexcept { return size; }

    /** Appends a block no longer than the ring, and returns the position of its first sample. */
    int write (const juce::AudioBuffer<float>& block, int numChannels) noexcept;

    /** Finds a position, in samples, that lies less than one ring length beyond either end. */
    Tap locate (float position) const noexcept
    {
        const auto length = (float) size;

        if (position < 0.0f)
            position += length;

        // Also catches a position just below 0 that the addition has rounded up to the length.
        if (position >= length)
            position -= length;

        const auto index = (int) position;
        return { index, index + 1 < size ? index + 1 : 0, position - (float) index };
    }

    /** Reads with linear interpolation. */
    float read (int channel, Tap tap) const noexcept
    {
        const auto* samples = channels[channel].data();
        return samples[tap.nextIndex] * tap.fraction + samples[tap.index] * (1.0f - tap.fraction);
    }

private:
    std::vector<float> channels[numGraphChannels];
    int writePos = 0, size = 0;
};
