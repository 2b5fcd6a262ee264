/*
 * Holds one slot's comb filter controls, with a free and a synced rate knob that are given one
 * area between them and a sync toggle below.
 */
#pragma once

#include "panels/EffectTemplatePanel.h"

class CombFilterPanel final : public EffectTemplatePanel
{
public:
    CombFilterPanel (ZelMultiEffectAudioProcessor& p, int slot) : EffectTemplatePanel (p, slot, EffectType::combFilter)
    {
        /* The wave box and the sync toggle are left out of this list. */
        randomiseOnRand ({ &combDelayKnob, &depth, &frequency, &division });
    }

private:
    void layOutControls (const PanelGrid& grid) override
    {
        combDelayKnob.setBounds (grid.centred (0));
        /* A row 70 high gives a box 38 high, as 16 goes from both top and bottom; the shift then
           lifts it by 15. */
        waveComboBox.setBounds (grid.row (1).reduced (4, 16).translated (0, -15));
        placeEither (syncButton, frequency, division, grid.left (2).translated (0, -15));
        depth.setBounds (grid.right (2).translated (0, -15));
        syncButton.setBounds (grid.row (3).reduced (13, 0).translated (0, -5).withHeight (20));
    }

    juce::Slider& combDelayKnob = addKnob ({}, Stem::combDelay);
    juce::Slider& depth = addKnob ("Depth", Stem::combDepth);
    juce::Slider& frequency = addKnob ("Freq", Stem::combFreq);
    juce::ComboBox& waveComboBox = addComboBox ("Wave", Stem::combWave);
    juce::Slider& division = addKnob ("SyncFreq", Stem::combDivision);
    juce::Button& syncButton = addToggle ("Sync", Stem::combSync);
};
