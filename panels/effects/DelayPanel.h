/*
 * Lays out one slot's delay controls: mix and feedback on top, the free or synced time below them,
 * then the sync toggle.
 */
#pragma once

#include "panels/EffectTemplatePanel.h"

class DelayPanel final : public EffectTemplatePanel
{
public:
    DelayPanel (ZelMultiEffectAudioProcessor& p, int slot) : EffectTemplatePanel (p, slot, EffectType::delay)
    {
        randomiseOnRand ({ &dryWet, &time, &division, &feedback });
    }

private:
    void layOutControls (const PanelGrid& grid) override
    {
        dryWet.setBounds (grid.left (0));
        feedback.setBounds (grid.right (0));
        /* Slightly narrower than a centred cell: a body 100 wide loses 27 on either side, because
           27.5 is cut to a whole number, and leaves 46. */
        placeEither (syncButton, time, division, grid.row (1).reduced ((int) (grid.body.getWidth() * 1.1 * 0.25), 0));
        syncButton.setBounds (grid.centred (2).translated (0, 13).withHeight (20));
    }

    juce::Slider& dryWet = addKnob ("DryWet", Stem::delayDryWet);
    juce::Slider& time = addKnob ("Delay", Stem::delayTime);
    juce::Slider& division = addKnob ("Sync", Stem::delayDivision);
    juce::Slider& feedback = addKnob ("FeedB", Stem::delayFeedback);
    juce::Button& syncButton = addToggle ("Sync", Stem::delaySync, "DSync");
};
