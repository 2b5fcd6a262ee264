/*
 * Coarsens the signal in level and in time, then filters the resulting steps. One sample per group
 * is rounded and held, while the filter still runs for every sample.
 */
#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::processBlockDecimator (int node)
{
    const auto stepsPerUnit = (double) (1 << getSlotInt (Stem::bitDecimator, node));
    // A length of 0 would keep the group loop from advancing.
    const auto holdLength = std::max (1, getSlotInt (Stem::rateDecimator, node));

    // Channel 0's settings serve both channels.
    auto& lowPass = decimatorFilters[node];
    lowPass[0].setCutoff (getSlotValue (Stem::cutoffDecimator, node) / Filter::fullScaleHz);
    const Filter::Coefficients coefficients (lowPass[0].getSettings());

    auto* const* samples = effectBuffers[node].getArrayOfWritePointers();

    for (int channel = 0; channel < numChannels; ++channel)
        lowPass[channel].moveStagesTo (coefficients.f, 0.0, 0.0, samples[channel][0]);

    // Every block starts a new group of held samples.
    for (int start = 0; start < numSamples; start += holdLength)
    {
        float held[numGraphChannels] {};

        for (int channel = 0; channel < numChannels; ++channel)
            held[channel] = (float) (std::trunc (samples[channel][start] * stepsPerUnit) / stepsPerUnit);

        // The last group may be cut short by the end of the buffer.
        for (int i = start; i < std::min (start + holdLength, numSamples); ++i)
            for (int channel = 0; channel < numChannels; ++channel)
                samples[channel][i] = lowPass[channel].processSample (held[channel], coefficients);
    }
}
