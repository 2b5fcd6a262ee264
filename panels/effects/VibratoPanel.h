/*
 * Stacks one slot's two vibrato knobs in the middle of the panel, with the wave box in the row
 * below.
 */
#pragma once

#include "panels/EffectTemplatePanel.h"

class VibratoPanel final : public EffectTemplatePanel
{
public:
    VibratoPanel (ZelMultiEffectAudioProcessor& p, int slot) : EffectTemplatePanel (p, slot, EffectType::vibrato)
    {
        /* The wave box is not handed over, so this call names the two knobs alone. */
        randomiseOnRand ({ &width, &frequency });
    }

private:
    void layOutControls (const PanelGrid& grid) override
    {
        width.setBounds (grid.centred (0));
        frequency.setBounds (grid.centred (1));
        waveComboBox.setBounds (grid.row (2).reduced (4, 16));
    }

    juce::Slider& width = addKnob ("Width", Stem::vibratoWidth);
    juce::Slider& frequency = addKnob ("Freq", Stem::vibratoFreq);
    juce::ComboBox& waveComboBox = addComboBox ("Wave", Stem::vibratoWave);
};
