#include "processor/PluginProcessor.h"

namespace
{
// Outside these rates the lengths of the reverb and the rings make no sense, and the audio passes through.
constexpr double lowestSampleRate = 1000.0, highestSampleRate = 768000.0;

constexpr int fallbackBlockSize = 512; // for a host that doesn't announce one

constexpr double delayLineSeconds = 5.0;
constexpr double vibratoRingSeconds = 5.0;
constexpr double ringSeconds = 1.0; // pitch shifter and comb filter

/** A block is written to a ring before it is read, so it must leave room for the history that the effect reads. */
constexpr double longestSliceSeconds = 0.75 * ringSeconds;

constexpr double smoothingSeconds = 0.01;
constexpr double combGlideSeconds = 0.5;
} // namespace

void ZelMultiEffectAudioProcessor::prepareToPlay (double newSampleRate, int maximumBlockSize)
{
    maxSliceLength = 0;

    if (! std::isfinite (newSampleRate) || newSampleRate < lowestSampleRate || newSampleRate > highestSampleRate)
        return;

    sampleRate = newSampleRate;
    maxSliceLength = std::min (maximumBlockSize > 0 ? maximumBlockSize : fallbackBlockSize,
                               (int) (longestSliceSeconds * sampleRate));

    for (auto& buffer : effectBuffers)
        buffer.setSize (numGraphChannels, maxSliceLength, false, false, true);

    // Out's meters get no fall time.
    for (int node = inNode; node <= lastSlot; ++node)
        for (auto& meter : levelMeters[node])
            meter.prepare (sampleRate);

    for (int slot = firstSlot; slot <= lastSlot; ++slot)
        prepareSlot (slot, { sampleRate, (juce::uint32) maxSliceLength, numGraphChannels });
}

void ZelMultiEffectAudioProcessor::prepareSlot (int slot, const juce::dsp::ProcessSpec& spec)
{
    panners[slot].prepare (spec);
    reverbs[slot].setSampleRate (sampleRate);
    choruses[slot].prepare (spec);
    phasers[slot].prepare (spec);
    pitchShiftTaps[slot].prepare (sampleRate);

    delayLines[slot] = std::make_unique<DelayLine> ((int) (delayLineSeconds * sampleRate));
    delayLines[slot]->prepare (spec);
    delayStates[slot] = {};

    pitchRings[slot].resize ((int) (ringSeconds * sampleRate));
    combRings[slot].resize ((int) (ringSeconds * sampleRate));
    vibratoRings[slot].resize ((int) (vibratoRingSeconds * sampleRate));
    vibratoRings[slot].clear();

    for (auto* lfo : getLfos (slot))
        lfo->prepare (sampleRate);

    for (auto* smoothers : { &chorusDelaySmoothers, &distortionDriveSmoothers, &distortionThresholdSmoothers,
                             &distortionCutoffSmoothers })
        (*smoothers)[slot].reset (sampleRate, smoothingSeconds);

    combDelaySmoothers[slot].reset (sampleRate, combGlideSeconds);
}

void ZelMultiEffectAudioProcessor::releaseResources()
{
    // Everything stays allocated, but nothing is being measured any more.
    for (auto& meters : levelMeters)
        for (auto& meter : meters)
            meter.clear();
}

/** Drops the signal that a node's current effect holds, without allocating. */
void ZelMultiEffectAudioProcessor::clearEffect (int node)
{
    const auto clearChannels = [] (auto& channelFilters)
    {
        for (auto& filter : channelFilters)
            filter.clear();
    };

    switch (effectsProcess[node].type)
    {
        case EffectType::reverb: reverbs[node].reset(); break;
        case EffectType::chorus: choruses[node].reset(); break;
        case EffectType::phaser: phasers[node].reset(); break;
        case EffectType::distortion: clearChannels (distortionFilters[node]); break;
        case EffectType::decimator: clearChannels (decimatorFilters[node]); break;
        case EffectType::filter: clearChannels (filters[node]); break;
        case EffectType::vibrato: vibratoRings[node].clear(); break;
        case EffectType::pitchShifter: pitchRings[node].clear(); break;
        case EffectType::combFilter: combRings[node].clear(); break;

        case EffectType::delay:
            delayLines[node]->reset();
            delayStates[node] = { .delayTime = delayStates[node].delayTime };
            break;

        case EffectType::in:
        case EffectType::tremolo:
        case EffectType::out:
        case EffectType::none: break;
    }
}
