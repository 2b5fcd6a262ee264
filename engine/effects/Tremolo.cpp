/*
 * Varies the volume with an LFO, using the same gain for all channels of a sample.
 */
#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::processBlockTremolo (int node)
{
    constexpr LfoControls controls { .rate = Stem::tremoloFreq,
                                     .wave = Stem::tremoloWave,
                                     .sync = LfoControls::Sync { Stem::tremoloSync, Stem::tremoloDivision },
                                     .offset = Stem::tremoloOffset };
    auto& lfo = tremoloLfos[node];
    setUpLfo (lfo, controls, node);

    const auto swing = getSlotValue (Stem::tremoloDepth, node) * 0.5;
    auto* const* samples = effectBuffers[node].getArrayOfWritePointers();

    for (int i = 0; i < numSamples; ++i)
    {
        // At a depth of 1 the swing is 0.5, so LFO values of 1 and -1 give gains of 1 and 0. At a
        // depth of 0.5 the lower gain is 0.5, while the upper stays 1.
        const auto gain = (float) (swing * lfo.get_nextSample() + (1.0 - swing));

        for (int channel = 0; channel < numGraphChannels; ++channel)
            samples[channel][i] *= gain;
    }
}
