/*
 * Arranges one slot's reverb knobs as two pairs and a centred width knob, and uses the grid's
 * fourth row for the tail toggle.
 */
#pragma once

#include "panels/EffectTemplatePanel.h"

class ReverbePanel final : public EffectTemplatePanel
{
public:
    ReverbePanel (ZelMultiEffectAudioProcessor& p, int slot) : EffectTemplatePanel (p, slot, EffectType::reverb)
    {
        randomiseOnRand ({ &room, &damp, &wet, &dry, &width });
    }

private:
    void layOutControls (const PanelGrid& grid) override
    {
        room.setBounds (grid.left (0));
        damp.setBounds (grid.right (0));
        wet.setBounds (grid.left (1));
        dry.setBounds (grid.right (1));
        width.setBounds (grid.centred (2));
        /* The toggle is 20 high however tall the row is and starts 5 below its top, so a row under
           25 high would let it run past the row. */
        noTailButton.setBounds (grid.centred (3).translated (0, 5).withHeight (20));
    }

    juce::Slider& room = addKnob ("Room", Stem::reverbRoomSize);
    juce::Slider& damp = addKnob ("Damp", Stem::reverbDamping);
    juce::Slider& wet = addKnob ("Wet", Stem::reverbWetLevel);
    juce::Slider& dry = addKnob ("Dry", Stem::reverbDryLevel);
    juce::Slider& width = addKnob ("Width", Stem::reverbWidth);
    juce::Button& noTailButton = addToggle ("No Tail", Stem::reverbNoTail);
};
