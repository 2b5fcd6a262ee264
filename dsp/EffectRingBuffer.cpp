/*
 * Stores a signal's latest samples in a ring, one block at a time. resize has to come before the
 * first write, which wraps by the remainder of a division by the size.
 */
#include "dsp/EffectRingBuffer.h"

void EffectRingBuffer::resize (int newSize)
{
    for (auto& samples : channels)
        samples.resize ((size_t) newSize);

    size = newSize;
    writePos = 0;
}

void EffectRingBuffer::clear() noexcept
{
    for (auto& samples : channels)
        std::fill (samples.begin(), samples.end(), 0.0f);
}

int EffectRingBuffer::write (const juce::AudioBuffer<float>& block, int numChannels) noexcept
{
    const auto numSamples = block.getNumSamples();
    jassert (numSamples <= size);

    // With a size of 1000, a writePos of 900 and 256 samples, 100 go to the end and 156 to the
    // start, where the next write begins.
    const auto numBeforeWrap = std::min (numSamples, size - writePos);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* source = block.getReadPointer (channel);
        std::copy_n (source, numBeforeWrap, channels[channel].begin() + writePos);
        std::copy (source + numBeforeWrap, source + numSamples, channels[channel].begin());
    }

    return std::exchange (writePos, (writePos + numSamples) % size);
}
