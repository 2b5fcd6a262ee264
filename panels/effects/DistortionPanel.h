/*
 * Shows one slot's distortion controls as a mode box above two rows of paired knobs.
 */
#pragma once

#include "panels/EffectTemplatePanel.h"

class DistortionPanel final : public EffectTemplatePanel
{
public:
    DistortionPanel (ZelMultiEffectAudioProcessor& p, int slot) : EffectTemplatePanel (p, slot, EffectType::distortion)
    {
        /* Combo boxes go in the second list, apart from the sliders. */
        randomiseOnRand ({ &drive, &mix, &threshold, &cutoff }, { &modeComboBox });
    }

private:
    void layOutControls (const PanelGrid& grid) override
    {
        /* Only the height is cut, so the box keeps the row's full width; a row 60 high leaves it
           30. */
        modeComboBox.setBounds (grid.row (0).reduced (0, 15));
        drive.setBounds (grid.left (1));
        mix.setBounds (grid.right (1));
        threshold.setBounds (grid.left (2));
        cutoff.setBounds (grid.right (2));
    }

    juce::ComboBox& modeComboBox = addComboBox ("Mode", Stem::distMode);
    juce::Slider& drive = addKnob ("Drive", Stem::distDrive);
    juce::Slider& mix = addKnob ("Dry/Wet", Stem::distMix);
    juce::Slider& threshold = addKnob ("Trhs/Vol", Stem::distThreshold);
    juce::Slider& cutoff = addKnob ("CutOff", Stem::distCutoff);
};
