/*
 * Fits the controls of one slot's filter and of its LFO into a panel that needs more rows than the
 * grid has. The layout cuts the rows off a shrinking rectangle, from the top down.
 */
#pragma once

#include "panels/Colours.h"
#include "panels/EffectTemplatePanel.h"

class FilterPanel final : public EffectTemplatePanel
{
public:
    FilterPanel (ZelMultiEffectAudioProcessor& p, int slot) : EffectTemplatePanel (p, slot, EffectType::filter)
    {
        // Set on the look-and-feel, so it reaches the boxes that draw with it and have no text
        // colour of their own.
        panelLookAndFeel.setColour (juce::ComboBox::textColourId, myComboBoxColour);
        randomiseOnRand ({ &lfoFrequency, &lfoDepth, &cutoff, &resonance, &lfoDivision, &phaseSlider },
                         { &filterTypeComboBox, &waveComboBox });
    }

private:
    void layOutControls (const PanelGrid& grid) override
    {
        // Five rows of unequal height, in place of the grid's.
        const auto unit = grid.body.getHeight() / 5.2;
        auto rest = grid.body;
        // Each call shortens rest, so the calls must stay in top-to-bottom order. A body 260 high
        // has a unit of 50, and its rows take 50, 50, 37, 50 and 25. The shifts applied to a
        // returned row leave rest as it is.
        const auto takeRow = [&] (double units) { return rest.removeFromTop ((int) (units * unit)); };

        filterTypeComboBox.setBounds (takeRow (1.0).reduced (0, 10));

        const auto tuning = takeRow (1.0).translated (0, -5);
        cutoff.setBounds (PanelGrid::leftOf (tuning));
        resonance.setBounds (PanelGrid::rightOf (tuning));

        phaseSlider.setBounds (takeRow (0.75).translated (0, -5));
        // Reads the slider's new position, so the slider must be placed first.
        phaseLabel.setBounds (0, phaseSlider.getY() + 5, 50, 10);

        const auto lfo = takeRow (1.0).expanded (0, 4).translated (0, -5);
        placeEither (syncButton, lfoFrequency, lfoDivision, PanelGrid::leftOf (lfo));
        lfoDepth.setBounds (PanelGrid::rightOf (lfo));

        auto switches = takeRow (0.5).translated (0, 5);
        // Cuts the left half off switches, which leaves the right half for the toggle.
        waveComboBox.setBounds (switches.removeFromLeft (switches.getWidth() / 2).expanded (3, 0));
        syncButton.setBounds (switches.reduced (2, 0).translated (5, 0));
    }

    juce::Slider& cutoff = addKnob ("Cutoff", Stem::filterCutoff);
    juce::Slider& resonance = addKnob ("Q", Stem::filterQ);
    juce::ComboBox& filterTypeComboBox = addComboBox ({}, Stem::filterType);
    juce::Slider& lfoFrequency = addKnob ("LFO Frq", Stem::filterLfoFreq);
    juce::Slider& lfoDepth = addKnob ("LFO Dpt", Stem::filterLfoDepth);
    juce::ComboBox& waveComboBox = addComboBox ({}, Stem::filterLfoWave);
    juce::Button& syncButton = addToggle ("Sync", Stem::filterLfoSync);
    juce::Slider& lfoDivision = addKnob ("LFO T", Stem::filterLfoDivision);
    juce::Slider& phaseSlider = addLinearSlider ({}, Stem::filterLfoOffset);
    juce::Label& phaseLabel = addLabel ("LFO Ph", 11.0f);
};
