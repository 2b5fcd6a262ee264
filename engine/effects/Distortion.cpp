/*
 * Sends every sample through a waveshaper and then a filter. Drive, threshold and cutoff glide
 * from sample to sample, while mode and mix are fixed for the slice.
 */
#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::processBlockDistortion (int node)
{
    auto& drive = distortionDriveSmoothers[node];
    auto& threshold = distortionThresholdSmoothers[node];
    auto& cutoff = distortionCutoffSmoothers[node];
    auto& shaper = distortionShapers[node];
    auto& lowPass = distortionFilters[node];

    drive.setTargetValue (getSlotValue (Stem::distDrive, node));
    threshold.setTargetValue (getSlotValue (Stem::distThreshold, node));
    // The cutoff is smoothed on the filter's normalised scale, so the loop can pass it on without
    // conversion.
    cutoff.setTargetValue (getSlotValue (Stem::distCutoff, node) / Filter::fullScaleHz);
    shaper.mode = (DistortionShaper::Mode) getSlotInt (Stem::distMode, node);
    shaper.mix = getSlotValue (Stem::distMix, node);

    auto* const* samples = effectBuffers[node].getArrayOfWritePointers();

    for (int i = 0; i < numSamples; ++i)
    {
        shaper.drive = drive.getNextValue();
        shaper.threshold = threshold.getNextValue();

        // Channel 0's settings serve both channels.
        lowPass[0].setCutoff (cutoff.getNextValue());
        // The cutoff may move with each sample, so the coefficients are rebuilt each time, but
        // only once for both channels.
        const Filter::Coefficients coefficients (lowPass[0].getSettings());

        // The filter follows the shaper so that it also acts on the harmonics that the shaping
        // adds. Each channel keeps its own filter state.
        for (int channel = 0; channel < numChannels; ++channel)
            samples[channel][i] =
                lowPass[channel].processSample (shaper.processSample (samples[channel][i]), coefficients);
    }
}
