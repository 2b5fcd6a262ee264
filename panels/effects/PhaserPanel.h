/*
 * Arranges one slot's phaser knobs as two rows of pairs with the mix alone in the row below.
 */
#pragma once

#include "panels/EffectTemplatePanel.h"

class PhaserPanel final : public EffectTemplatePanel
{
public:
    PhaserPanel (ZelMultiEffectAudioProcessor& p, int slot) : EffectTemplatePanel (p, slot, EffectType::phaser)
    {
        randomiseOnRand ({ &depth, &feedback, &mix, &centre, &rate });
    }

private:
    void layOutControls (const PanelGrid& grid) override
    {
        depth.setBounds (grid.left (0));
        feedback.setBounds (grid.right (0));
        rate.setBounds (grid.left (1));
        centre.setBounds (grid.right (1));
        /* A centred knob is a little wider than a paired one: in a body 120 wide it gets 60, while
           half the row less 3 on either side is 54. */
        mix.setBounds (grid.centred (2));
    }

    juce::Slider& depth = addKnob ("Depth", Stem::phaserDepth);
    juce::Slider& feedback = addKnob ("FeedBack", Stem::phaserFeedback);
    juce::Slider& mix = addKnob ("Dry/Wet", Stem::phaserMix);
    juce::Slider& centre = addKnob ("Center", Stem::phaserCentre);
    juce::Slider& rate = addKnob ("Rate", Stem::phaserRate);
};
