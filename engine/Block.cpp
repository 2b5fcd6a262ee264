/*
 * Runs the audio callback. Pending changes of effect types and routing are taken over first, then
 * the host's block is cut into slices no longer than the prepared size. Each slice is copied into
 * In's buffer, the graph walk fills the other nodes' buffers, and a mix of Out and In is written
 * back over the slice. The effects read numSamples and numChannels as members, so both must be set
 * before a slice is processed.
 */
#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // This comes before the early returns, so it also happens when the block carries no audio.
    replaceStaleQueuedValues();

    const juce::ScopedNoDenormals noDenormals;
    const auto blockLength = buffer.getNumSamples();

    // prepareToPlay leaves maxSliceLength at 0 when it rejects the sample rate. The audio then
    // stays untouched, and the slice loop below, which could not advance by 0, isn't reached.
    if (maxSliceLength == 0 || blockLength == 0)
        return;

    numChannels = std::min (numGraphChannels, buffer.getNumChannels());

    // Output channels without an input may hold leftovers. With one input and two outputs the loop
    // starts at channel 1, so In receives silence there.
    for (auto channel = std::min (numChannels, getTotalNumInputChannels()); channel < buffer.getNumChannels();
         ++channel)
        buffer.clear (channel, 0, blockLength);

    // The flag is lowered before the refresh, so a change that arrives meanwhile raises it again
    // and is picked up in the next block.
    if (effectTypesChanged.exchange (false))
        refreshEffectTypes();

    if (matrixChanged.exchange (false))
        refreshRouting();

    followTransport();

    if (numChannels == 0)
        return;

    // With 512 prepared, a block of 1000 samples becomes slices of 512 and 488.
    for (int start = 0; start < blockLength; start += numSamples)
    {
        numSamples = std::min (maxSliceLength, blockLength - start);
        juce::AudioBuffer<float> slice (buffer.getArrayOfWritePointers(), numChannels, start, numSamples);
        processSlice (slice);
    }
}

void ZelMultiEffectAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    replaceStaleQueuedValues();
    AudioProcessor::processBlockBypassed (buffer, midi);
}

void ZelMultiEffectAudioProcessor::followTransport()
{
    constexpr double defaultBpm = 120.0;

    if (getPlayHead() == nullptr)
        return;

    const auto position = getPlayHead()->getPosition().orFallback (juce::AudioPlayHead::PositionInfo());

    // A tempo of 0 or a non-finite one keeps the last good value, as synced times are derived from
    // bpm.
    if (const auto tempo = position.getBpm().orFallback (defaultBpm); std::isfinite (tempo) && tempo > 0.0)
        bpm = tempo;

    // Only the step from stopped to playing restarts the LFOs; while the transport runs on, they
    // keep their phase.
    if (position.getIsPlaying() && ! wasPlaying)
        for (int slot = firstSlot; slot <= lastSlot; ++slot)
            for (auto* lfo : getLfos (slot))
                lfo->restart();

    wasPlaying = position.getIsPlaying();
}

void ZelMultiEffectAudioProcessor::processSlice (juce::AudioBuffer<float>& slice)
{
    // Within the prepared size this doesn't allocate, and the rest of the engine can work on whole buffers.
    for (auto& nodeBuffer : effectBuffers)
    {
        nodeBuffer.setSize (numGraphChannels, numSamples, false, false, true);
        // The graph walk adds signals to these buffers, so each must start silent.
        nodeBuffer.clear();
    }

    for (int channel = 0; channel < numChannels; ++channel)
        effectBuffers[inNode].copyFrom (channel, 0, slice, channel, 0, numSamples);

    silenceNonFinite (effectBuffers[inNode]);

    // The walk counts these down and runs a node when its count reaches 0, so they must be full
    // again for every slice.
    for (auto& count : effectCounts)
        count.remaining = count.inputs;

    callEfectGraph (inNode);
    mixOutput (slice);
    updateMeters();
}

void ZelMultiEffectAudioProcessor::mixOutput (juce::AudioBuffer<float>& output)
{
    const auto dryWet = globalDryWetRaw->load();
    const auto masterGain = juce::Decibels::decibelsToGain (globalMixVolumeRaw->load());

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* wet = effectBuffers[outNode].getReadPointer (channel);
        const auto* dry = effectBuffers[inNode].getReadPointer (channel);

        // A linear crossfade: at 0.25 the output is a quarter of Out and three quarters of In. The
        // ramps start where the previous slice ended, which avoids clicks.
        output.copyFromWithRamp (channel, 0, wet, numSamples, prevDryWet, dryWet);
        output.addFromWithRamp (channel, 0, dry, numSamples, 1.0f - prevDryWet, 1.0f - dryWet);
    }

    output.applyGainRamp (0, numSamples, prevMasterGain, masterGain);
    silenceNonFinite (output); // the volume can make a finite sample overflow

    prevDryWet = dryWet;
    prevMasterGain = masterGain;
}

void ZelMultiEffectAudioProcessor::updateMeters()
{
    for (int node = 0; node < numNodes; ++node)
    {
        for (int channel = 0; channel < numGraphChannels; ++channel)
        {
            auto& meter = levelMeters[node][channel];

            if (channel < numChannels)
                meter.measure (getRms (effectBuffers[node], channel), numSamples);
            else
                meter.clear();
        }
    }
}
