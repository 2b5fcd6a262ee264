/*
 * Puts one slot's five chorus knobs into the first three grid rows: two pairs, then the mix alone
 * in the middle.
 */
#pragma once

#include "panels/EffectTemplatePanel.h"

class ChorusPanel final : public EffectTemplatePanel
{
public:
    ChorusPanel (ZelMultiEffectAudioProcessor& p, int slot) : EffectTemplatePanel (p, slot, EffectType::chorus)
    {
        /* The knob references are bound by their member initialisers, which run before this body,
           so their addresses can be taken here. */
        randomiseOnRand ({ &rate, &depth, &delay, &feedback, &mix });
    }

private:
    void layOutControls (const PanelGrid& grid) override
    {
        rate.setBounds (grid.left (0));
        depth.setBounds (grid.right (0));
        delay.setBounds (grid.left (1));
        feedback.setBounds (grid.right (1));
        mix.setBounds (grid.centred (2));
    }

    juce::Slider& rate = addKnob ("Rate", Stem::chorusRate);
    juce::Slider& depth = addKnob ("Depth", Stem::chorusDepth);
    juce::Slider& delay = addKnob ("CDelay", Stem::chorusDelay);
    juce::Slider& feedback = addKnob ("FeedBack", Stem::chorusFeedback);
    juce::Slider& mix = addKnob ("Dry/Wet", Stem::chorusMix);
};
