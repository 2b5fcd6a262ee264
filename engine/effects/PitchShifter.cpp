/*
 * Shifts the pitch by reading the recent input from a ring through several moving taps and summing
 * them with their gains. The amount is in octaves, taken from one parameter or, in musical mode,
 * from two.
 */
#include "processor/PluginProcessor.h"

namespace
{
/** The fine setting's frequency ratio is added as if it were octaves, so its steps are not equal-tempered. */
float getMusicalShift (float octave, float fine)
{
    constexpr double semitoneRatio = 1.0594630943592953;
    // A fine setting of 12 gives a ratio of 2 and so adds 1 octave, but 6 adds about 0.414 rather
    // than 0.5.
    return (float) (std::pow (semitoneRatio, (double) fine) - 1.0 + octave);
}
} // namespace

void ZelMultiEffectAudioProcessor::processBlockPitchShifter (int node)
{
    auto& ring = pitchRings[node];
    // Writing comes before the early return, so the ring already holds history when a shift sets
    // in.
    const auto start = ring.write (effectBuffers[node], numChannels);

    const auto octaves = isOn (Stem::pitchMusical, node) ? getMusicalShift (getSlotValue (Stem::pitchOctave, node),
                                                                            getSlotValue (Stem::pitchFine, node))
                                                         : getSlotValue (Stem::pitchValue, node);
    if (octaves == 0.0f)
        return;

    auto& taps = pitchShiftTaps[node];
    taps.setShift (octaves);

    auto* const* samples = effectBuffers[node].getArrayOfWritePointers();

    // The input is in the ring by now, and the taps add to this buffer.
    for (int channel = 0; channel < numChannels; ++channel)
        std::fill_n (samples[channel], numSamples, 0.0f);

    for (int i = 0; i < numSamples; ++i)
    {
        for (int t = 0; t < PitchShiftTaps::numTaps; ++t)
        {
            // Each tap advances once per sample, outside the channel loop, so all channels share
            // one position.
            const auto [delaySamples, gain] = taps.advance (t);
            const auto tap = ring.locate ((float) (start + i - delaySamples));

            for (int channel = 0; channel < numChannels; ++channel)
                samples[channel][i] += (float) (ring.read (channel, tap) * gain);
        }
    }
}
