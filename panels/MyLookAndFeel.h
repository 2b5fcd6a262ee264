#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the top bar: JUCE's V4 look with orange outlines, small fonts and black menus. */
class MyLookAndFeel : public juce::LookAndFeel_V4
{
public:
    MyLookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background, bool isHighlighted,
                               bool isDown) override;

    juce::Font getPopupMenuFont() override { return menuFont; }

    void drawComboBox (juce::Graphics&, int width, int height, bool, int, int, int, int, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float startAngle,
                           float endAngle, juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;

    juce::Font menuFont { 12.0f };
};

/** The look of everything below the top bar, where the sliders' values are smaller and bold. */
class MyLookAndFeelx final : public MyLookAndFeel
{
public:
    juce::Label* createSliderTextBox (juce::Slider&) override;
};

/** A pen with curved joints and rounded ends. */
inline juce::PathStrokeType roundedStroke (float thickness)
{
    return { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}

/** The soft white light behind a highlighted header or node. */
inline void drawGlow (juce::Graphics& g, juce::Rectangle<int> area, juce::uint8 alpha = 0xff)
{
    juce::DropShadow (juce::Colours::white.withAlpha (alpha), 30, { 0, 3 }).drawForRectangle (g, area);
}
