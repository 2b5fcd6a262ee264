/*
 * Stacks one slot's three decimator knobs in a single column, one to a row.
 */
#pragma once

#include "panels/EffectTemplatePanel.h"

class DecimatorPanel final : public EffectTemplatePanel
{
public:
    DecimatorPanel (ZelMultiEffectAudioProcessor& p, int slot) : EffectTemplatePanel (p, slot, EffectType::decimator)
    {
        randomiseOnRand ({ &rate, &bits, &cutoff });
    }

private:
    void layOutControls (const PanelGrid& grid) override
    {
        /* A centred cell drops a quarter of the body's width on either side, so a body 100 wide
           leaves 50. */
        rate.setBounds (grid.centred (0));
        bits.setBounds (grid.centred (1));
        cutoff.setBounds (grid.centred (2));
    }

    juce::Slider& rate = addKnob ("Rate", Stem::rateDecimator);
    juce::Slider& bits = addKnob ("Bit", Stem::bitDecimator);
    juce::Slider& cutoff = addKnob ("CutOff", Stem::cutoffDecimator);
};
