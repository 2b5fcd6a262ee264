/*
 * Lays out one slot's tremolo controls from the wave box down to the sync toggle, using all four
 * grid rows.
 */
#pragma once

#include "panels/EffectTemplatePanel.h"

class TremoloPanel final : public EffectTemplatePanel
{
public:
    TremoloPanel (ZelMultiEffectAudioProcessor& p, int slot) : EffectTemplatePanel (p, slot, EffectType::tremolo)
    {
        randomiseOnRand ({ &depth, &frequency, &division, &phaseSlider }, { &waveComboBox });
    }

private:
    void layOutControls (const PanelGrid& grid) override
    {
        waveComboBox.setBounds (grid.row (0).reduced (4, 16));
        placeEither (syncButton, frequency, division, grid.left (1));
        depth.setBounds (grid.right (1));
        phaseSlider.setBounds (grid.row (2).reduced (0, 12).translated (0, -5));
        /* Hangs from the slider's bottom edge, so the slider must be placed first. With rows 60
           high and the body at 0, the slider spans 127 to 163 and the label 163 to 173, clear of
           the toggle's row at 180. */
        phaseLabel.setBounds (phaseSlider.getBounds().withY (phaseSlider.getBottom()).withHeight (10));
        syncButton.setBounds (grid.row (3).reduced (13, 0).withHeight (20));
    }

    juce::Slider& depth = addKnob ("Depth", Stem::tremoloDepth);
    juce::Slider& frequency = addKnob ("Freq", Stem::tremoloFreq);
    juce::ComboBox& waveComboBox = addComboBox ("Wave", Stem::tremoloWave);
    juce::Slider& division = addKnob ("SyncFreq", Stem::tremoloDivision);
    juce::Button& syncButton = addToggle ("Sync", Stem::tremoloSync);
    juce::Slider& phaseSlider = addLinearSlider ("LFO Phase", Stem::tremoloOffset);
    juce::Label& phaseLabel = addLabel ("LFO Ph", 11.0f, juce::Justification::centred);
};
