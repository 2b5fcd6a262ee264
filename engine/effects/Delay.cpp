/*
 * Produces echoes from a delay line with feedback and blends them with the input. The delay time
 * and each channel's last output live in the slot's state, so glide and echoes continue across
 * slices.
 */
#include "dsp/TempoDivision.h"
#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::processBlockDleay (int node)
{
    constexpr double glidePerSample = 0.001;
    constexpr double longestTargetSeconds = 3600.0; // keeps the glide finite at a tempo close to 0

    const auto targetTime =
        isOn (Stem::delaySync, node)
            ? (float) std::min (getDivisionSeconds (getSlotInt (Stem::delayDivision, node), bpm), longestTargetSeconds)
            : getSlotValue (Stem::delayTime, node);

    const auto feedback = getSlotValue (Stem::delayFeedback, node);
    const auto wet = getSlotValue (Stem::delayDryWet, node);

    auto& line = *delayLines[node];
    auto& [delayTime, lastOutput] = delayStates[node];
    auto* const* samples = effectBuffers[node].getArrayOfWritePointers();
    const auto capacity = (float) line.getMaximumDelayInSamples();

    for (int i = 0; i < numSamples; ++i)
    {
        // Each sample covers a thousandth of the remaining way: from 0.5 s towards 1 s, the first
        // step is 0.0005 s. A changed time therefore bends the pitch of the echoes instead of
        // clicking.
        delayTime = (float) (delayTime + glidePerSample * ((double) targetTime - delayTime));
        const auto delaySamples = (float) (delayTime * sampleRate);
        // Only the line's setting is capped; delayTime itself may glide beyond the capacity.
        line.setDelay (std::min (delaySamples, capacity));

        for (int channel = 0; channel < numChannels; ++channel)
        {
            // The feedback scales the input too, so the nth echo has the level feedback^n.
            auto& sample = samples[channel][i];
            line.pushSample (channel, (sample + lastOutput[channel]) * feedback);
            lastOutput[channel] = line.popSample (channel);
            // Here sample still holds the dry input, so the blend has to come after the push.
            sample = lastOutput[channel] * wet + sample * (1.0f - wet);
        }
    }
}
