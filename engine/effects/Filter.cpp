#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::processBlockFilter (int node)
{
    constexpr LfoControls controls { .rate = Stem::filterLfoFreq,
                                     .wave = Stem::filterLfoWave,
                                     .sync = LfoControls::Sync { Stem::filterLfoSync, Stem::filterLfoDivision },
                                     .offset = Stem::filterLfoOffset };
    auto& lfo = filterLfos[node];
    setUpLfo (lfo, controls, node);

    tuneFilter (node, getSlotValue (Stem::filterCutoff, node), getSlotValue (Stem::filterQ, node));

    auto& [left, right] = filters[node];
    const auto settings = left.getSettings();
    const auto depthPercent = getSlotValue (Stem::filterLfoDepth, node);
    auto* const* samples = effectBuffers[node].getArrayOfWritePointers();

    for (int i = 0; i < numSamples; ++i)
    {
        const Filter::Coefficients coefficients (settings, lfo.get_nextSample() * depthPercent / 100.0);

        samples[0][i] = left.processSample (samples[0][i], coefficients);
        samples[1][i] = right.processSample (samples[1][i], coefficients);
    }

    // With "NoFilter" the output would never show that the stages have blown up.
    if (! left.hasFiniteState() || ! right.hasFiniteState())
        clearEffect (node);
}
