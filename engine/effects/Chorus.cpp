#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::processBlockChorus (int node)
{
    auto& chorus = choruses[node];

    // One step per block, not per sample: the slow glide is part of the sound.
    chorusDelaySmoothers[node].setTargetValue (getSlotValue (Stem::chorusDelay, node));
    chorus.setCentreDelay (chorusDelaySmoothers[node].getNextValue());

    chorus.setRate (getSlotValue (Stem::chorusRate, node));
    chorus.setDepth (getSlotValue (Stem::chorusDepth, node));
    chorus.setFeedback (getSlotValue (Stem::chorusFeedback, node));
    chorus.setMix (getSlotValue (Stem::chorusMix, node));

    juce::dsp::AudioBlock<float> block (effectBuffers[node]);
    chorus.process (juce::dsp::ProcessContextReplacing (block));
}
