#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::refreshEffectTypes()
{
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
    {
        // A slot without an effect passes its input on, as In does.
        const auto type = getEffectType (slot);
        const auto& row = effectProcessData[(int) (type == EffectType::none ? EffectType::in : type)];
        effectsProcess[slot] = { row.id, row.processFunction };
    }
}

void ZelMultiEffectAudioProcessor::refreshRouting()
{
    matrix = getRouting();
    effectCounts.fill ({});
    calculaeOnlineEffect (inNode);
}

/** Counts, for every node that the source reaches, its inputs from such nodes. */
void ZelMultiEffectAudioProcessor::calculaeOnlineEffect (int source)
{
    for (int destination = 0; destination < numNodes; ++destination)
        if (matrix[source][destination] == 1 && ++effectCounts[destination].inputs == 1)
            calculaeOnlineEffect (destination);
}

/** Delivers the source's signal, and goes on, depth first, from every node whose last input that was.

    A node on a cycle waits for an input that depends on itself, so neither it nor anything behind it runs.
*/
void ZelMultiEffectAudioProcessor::callEfectGraph (int source)
{
    for (int destination = 0; destination < numNodes; ++destination)
    {
        if (matrix[source][destination] != 1)
            continue;

        auto& count = effectCounts[destination];
        const auto gain = getConnectionGain (source, destination) / (float) count.inputs;
        const auto startGain = std::exchange (prevGain[source][destination], gain);

        for (int channel = 0; channel < numGraphChannels; ++channel)
            effectBuffers[destination].addFromWithRamp (channel, 0, effectBuffers[source].getReadPointer (channel),
                                                        numSamples, startGain, gain);

        if (--count.remaining == 0)
        {
            runNode (destination);
            callEfectGraph (destination);
        }
    }
}

void ZelMultiEffectAudioProcessor::runNode (int node)
{
    (this->*effectsProcess[node].processFunction) (node);

    // In a feedback path one NaN or infinity would circulate for good.
    if (! isFinite (effectBuffers[node]))
    {
        effectBuffers[node].clear();
        clearEffect (node);
    }

    if (isSlot (node))
        applyPan (node);
}

void ZelMultiEffectAudioProcessor::applyPan (int slot)
{
    const auto pan = getSlotValue (Stem::effectPan, slot);

    if (std::exchange (prevPan[slot], pan) == 0.0f && pan == 0.0f)
        return;

    // The gains glide only during the block that brings a change; the next block starts at their targets.
    panners[slot].reset();
    panners[slot].setPan (pan);

    juce::dsp::AudioBlock<float> block (effectBuffers[slot]);
    panners[slot].process (juce::dsp::ProcessContextReplacing (block));
}
