/*
 * Offers one slot's pitch either as a single knob or as an octave and a semi knob, which occupy
 * the same row with one set hidden.
 */
#pragma once

#include "panels/EffectTemplatePanel.h"

class PitchShifterPanel final : public EffectTemplatePanel
{
public:
    PitchShifterPanel (ZelMultiEffectAudioProcessor& p, int slot)
        : EffectTemplatePanel (p, slot, EffectType::pitchShifter)
    {
        randomiseOnRand ({ &pitch, &slide, &octave, &semi });
    }

private:
    void layOutControls (const PanelGrid& grid) override
    {
        /* A row 50 high loses 16 at top and bottom, which leaves the toggle 18. */
        musicalButton.setBounds (grid.row (0).reduced (getWidth() / 7, (int) (grid.row (0).getHeight() * 1.6 / 5.0)));
        pitch.setBounds (grid.centred (1));
        octave.setBounds (grid.left (1));
        semi.setBounds (grid.right (1));
        slide.setBounds (grid.centred (2));

        /* Visibility is decided only here, so a change of the toggle shows once the layout runs
           again. Without it the overlapping knobs would cover each other. */
        const auto isMusical = musicalButton.getToggleState();
        pitch.setVisible (! isMusical);
        octave.setVisible (isMusical);
        semi.setVisible (isMusical);
    }

    juce::Slider& pitch = addKnob ("Pitch", Stem::pitchValue);
    juce::Slider& slide = addKnob ("Down/Up", Stem::pitchSlide);
    juce::Button& musicalButton = addToggle ("Musical", Stem::pitchMusical);
    juce::Slider& octave = addKnob ("Octave", Stem::pitchOctave);
    juce::Slider& semi = addKnob ("Semi", Stem::pitchFine);
};
