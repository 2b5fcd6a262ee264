#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws a knob as one frame of the embedded filmstrip, with its value above it. */
class KnobLookAndFeelSpecialForEffect final : public juce::LookAndFeel_V4
{
public:
    KnobLookAndFeelSpecialForEffect();

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float, float, float,
                           juce::Slider&) override;

    /** The frame follows the value linearly, even on a skewed range. Only the very start of the range shows frame 0. */
    static int getFrame (double value, juce::Range<double> range, int numFrames);

private:
    const juce::Image filmstrip; // square frames, from top to bottom
};

/** The knob of the effect panels, with its caption in the bottom quarter. */
class CustomRoratySlider final : public juce::Slider
{
public:
    CustomRoratySlider();
    ~CustomRoratySlider() override;

    void paint (juce::Graphics&) override;

    juce::String caption;

private:
    KnobLookAndFeelSpecialForEffect knobLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomRoratySlider)
};
