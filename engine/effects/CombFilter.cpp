/*
 * Adds one delayed copy of the signal to itself, with an LFO swinging the delay around a centre
 * that glides to its parameter. The ring receives the block before the loop changes it, so the
 * copy is of the input and nothing feeds back.
 */
#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::processBlockCombFilter (int node)
{
    constexpr double samplesPerDelayUnit = 10.0; // at any sample rate
    constexpr LfoControls controls { .rate = Stem::combFreq,
                                     .wave = Stem::combWave,
                                     .sync = LfoControls::Sync { Stem::combSync, Stem::combDivision } };
    auto& lfo = combFilterLfos[node];
    setUpLfo (lfo, controls, node);

    auto& delay = combDelaySmoothers[node];
    delay.setTargetValue (getSlotValue (Stem::combDelay, node));

    auto& ring = combRings[node];
    const auto start = ring.write (effectBuffers[node], numChannels);
    const double depth = getSlotValue (Stem::combDepth, node);
    auto* const* samples = effectBuffers[node].getArrayOfWritePointers();

    for (int i = 0; i < numSamples; ++i)
    {
        const double centre = delay.getNextValue();
        // With a centre of 5, a depth of 0.5 and an LFO value of 1, this gives (2.5 + 5) * 10 = 75
        // samples; at -1 it gives 25.
        const auto delaySamples = (float) ((lfo.get_nextSample() * (depth * centre) + centre) * samplesPerDelayUnit);
        // A negative delay would read ahead of the current sample, hence the floor of 0.
        const auto tap = ring.locate ((float) (start + i) - std::max (delaySamples, 0.0f));

        for (int channel = 0; channel < numChannels; ++channel)
            samples[channel][i] += ring.read (channel, tap);
    }
}
