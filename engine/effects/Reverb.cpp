/*
 * Applies the slot's settings to its reverb once per slice and processes the node's buffer in
 * place.
 */
#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::processBlockReverb (int node)
{
    const juce::Reverb::Parameters reverbParameters { .roomSize = getSlotValue (Stem::reverbRoomSize, node),
                                                      .damping = getSlotValue (Stem::reverbDamping, node),
                                                      .wetLevel = getSlotValue (Stem::reverbWetLevel, node),
                                                      .dryLevel = getSlotValue (Stem::reverbDryLevel, node),
                                                      .width = getSlotValue (Stem::reverbWidth, node) };

    auto* const* samples = effectBuffers[node].getArrayOfWritePointers();

    reverbs[node].setParameters (reverbParameters);
    // Both channels are processed even when the host supplies one, since node buffers have
    // numGraphChannels channels at any time; the second then starts silent.
    reverbs[node].processStereo (samples[0], samples[1], numSamples);
}
