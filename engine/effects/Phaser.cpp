/*
 * Hands the slot's parameters to its phaser once per slice, then processes the node's buffer in
 * place.
 */
#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::processBlockPhaser (int node)
{
    auto& phaser = phasers[node];

    phaser.setRate (getSlotValue (Stem::phaserRate, node));
    phaser.setDepth (getSlotValue (Stem::phaserDepth, node));
    // Maps a parameter from -1 to 1 onto a mix from 0 to 1, so 0 becomes 0.5.
    phaser.setMix ((float) ((getSlotValue (Stem::phaserMix, node) + 1.0) * 0.5));
    phaser.setFeedback (getSlotValue (Stem::phaserFeedback, node));
    phaser.setCentreFrequency (getSlotValue (Stem::phaserCentre, node));

    juce::dsp::AudioBlock<float> block (effectBuffers[node]);
    phaser.process (juce::dsp::ProcessContextReplacing (block));
}
