/*
 * Filters a node's two channels with a cutoff that an LFO moves at every sample. The modulation
 * goes into the coefficients alone, so the filters' settings keep the cutoff that the parameter
 * asks for.
 */
#include "processor/PluginProcessor.h"

namespace
{
/** What the LFO adds to the normalised cutoff. */
double getCutoffMod (double lfoValue, float depthPercent)
{
    // A depth of 50 and an LFO value of 1 add 0.5.
    return lfoValue * depthPercent / 100.0;
}
} // namespace

void ZelMultiEffectAudioProcessor::processBlockFilter (int node)
{
    constexpr LfoControls controls { .rate = Stem::filterLfoFreq,
                                     .wave = Stem::filterLfoWave,
                                     .sync = LfoControls::Sync { Stem::filterLfoSync, Stem::filterLfoDivision },
                                     .offset = Stem::filterLfoOffset };
    auto& lfo = filterLfos[node];
    const auto depthPercent = getSlotValue (Stem::filterLfoDepth, node);
    // This must be read before setUpLfo, which can change the LFO's waveform and offset. Together
    // with the previous depth it gives the modulation that the last slice ended on.
    const auto oldMod = getCutoffMod (lfo.getValue(), std::exchange (prevFilterLfoDepth[node], depthPercent));
    setUpLfo (lfo, controls, node);
    const auto newMod = getCutoffMod (lfo.getValue(), depthPercent);

    tuneFilter (node, getSlotValue (Stem::filterCutoff, node), getSlotValue (Stem::filterQ, node));

    auto& [left, right] = filters[node];
    // A copy for the whole slice: a parameter change on another thread retunes the filters but
    // can't alter these settings midway.
    const auto settings = left.getSettings();
    auto* const* samples = effectBuffers[node].getArrayOfWritePointers();

    // The stages are moved from the old modulation to the new one before the loop. Reading the
    // first sample is valid because a slice has at least one.
    left.moveStagesTo (settings.cutoff, oldMod, newMod, samples[0][0]);
    right.moveStagesTo (settings.cutoff, oldMod, newMod, samples[1][0]);

    for (int i = 0; i < numSamples; ++i)
    {
        const Filter::Coefficients coefficients (settings, getCutoffMod (lfo.get_nextSample(), depthPercent));

        samples[0][i] = left.processSample (samples[0][i], coefficients);
        samples[1][i] = right.processSample (samples[1][i], coefficients);
    }

    // With "NoFilter" the output would never show that the stages have blown up.
    if (! left.hasFiniteState() || ! right.hasFiniteState())
        clearEffect (node);
}
