/*
 * Replaces parts of JUCE's V4 look with the plugin's own drawing of buttons, combo boxes, rotary
 * sliders and slider text boxes. JUCE calls these methods when it paints or lays out a component,
 * and they work from their arguments and fixed colours. The font for a combo box is worked out in
 * one place, and the derived look starts from the base's text box and alters only its font.
 */
#include "panels/MyLookAndFeel.h"

#include "panels/Colours.h"

MyLookAndFeel::MyLookAndFeel()
{
    setColour (juce::PopupMenu::backgroundColourId, myPopupColour);
}

void MyLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                          bool isHighlighted, bool isDown)
{
    constexpr float cornerRadius = 6.0f;
    // Half a pixel inwards, so that the outline, one pixel wide and centred on this edge, is not
    // clipped.
    const auto bounds = button.getLocalBounds().toFloat().reduced (0.5f);

    auto colour = background.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                      .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    // A pressed button is usually highlighted as well, so the test for pressed comes first and
    // gives the stronger contrast.
    if (isDown || isHighlighted)
        colour = colour.contrasting (isDown ? 0.2f : 0.05f);

    g.setColour (colour);
    g.fillRoundedRectangle (bounds, cornerRadius);

    g.setColour (juce::Colours::orange);
    g.drawRoundedRectangle (bounds, cornerRadius, 1.0f);
}

void MyLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox&)
{
    constexpr float cornerRadius = 3.0f;
    const auto bounds = juce::Rectangle (width, height).toFloat();

    g.setColour (juce::Colour (0xff141414));
    g.fillRoundedRectangle (bounds, cornerRadius);

    g.setColour (faintOrange);
    g.drawRoundedRectangle (bounds.reduced (0.5f), cornerRadius, 1.0f);

    // The arrow is measured from the middle of the right edge. In a box of 100 by 20 it runs from
    // (88, 8) down to (92, 13) and up to (97, 8).
    const auto rightMiddle = juce::Point (width, height / 2).toFloat();
    juce::Path arrow;
    arrow.startNewSubPath (rightMiddle.translated (-12.0f, -2.0f));
    arrow.lineTo (rightMiddle.translated (-8.0f, 3.0f));
    arrow.lineTo (rightMiddle.translated (-3.0f, -2.0f));

    g.setColour (myComboBoxColour);
    g.strokePath (arrow, juce::PathStrokeType (2.0f));
}

juce::Font MyLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    // A box 12 high gets a font of 10.2; from a height of 15 on, the cap of 12 applies.
    return { std::min (12.0f, 0.85f * (float) box.getHeight()) };
}

void MyLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label ends 19 pixels before the right edge, which keeps the text clear of the arrow that
    // drawComboBox puts there.
    label.setBounds (1, 1, box.getWidth() - 20, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));

    // Within a label's usual margins, a narrow box has no room for three capitals.
    constexpr int narrowWidth = 50;
    label.setBorderSize (box.getWidth() < narrowWidth ? juce::BorderSize (1, 2, 1, 0) : juce::BorderSize (1, 5, 1, 5));
}

void MyLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                      float startAngle, float endAngle, juce::Slider& slider)
{
    const auto bounds = juce::Rectangle (x, y, width, height).toFloat().reduced (5.0f);
    const auto centre = bounds.getCentre();
    const auto radius = std::min (bounds.getWidth(), bounds.getHeight()) / 2.0f;
    const auto lineWidth = std::min (2.0f, radius * 0.5f);
    // A stroke is centred on its path, so half its width is taken off to keep the outer edge
    // within the radius.
    const auto arcRadius = radius - lineWidth * 0.5f;
    // Angles run clockwise from the top. From 1.25 pi to 2.75 pi, a position of 0.5 gives 2 pi,
    // which points straight up.
    const auto valueAngle = startAngle + sliderPos * (endAngle - startAngle);

    const auto arcUpTo = [&] (float angle)
    {
        juce::Path arc;
        arc.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, startAngle, angle, true);
        return arc;
    };

    const auto track = arcUpTo (endAngle);
    g.setColour (juce::Colours::grey);
    g.strokePath (track, roundedStroke (lineWidth));

    // A disabled slider shows the grey track and the pointer, without the coloured arc.
    if (slider.isEnabled())
    {
        g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId));
        g.strokePath (arcUpTo (valueAngle), roundedStroke (lineWidth));
    }

    g.setColour (slider.findColour (juce::Slider::thumbColourId));
    // The pointer starts at the middle of the track's bounding box, not of the circle. For an arc
    // that is open at the bottom, this lies a little above the circle's centre.
    g.drawLine ({ track.getBounds().getCentre(), centre.getPointOnCircumference (arcRadius - 1.0f, valueAngle) },
                lineWidth);
}

// The slider that asks for the label takes ownership of it.
juce::Label* MyLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    auto* label =
        LookAndFeel_V2::createSliderTextBox (slider); // NOLINT(bugprone-parent-virtual-call): not V4's colours
    label->setFont (label->getFont().withHeight (12.0f));
    return label;
}

juce::Label* MyLookAndFeelx::createSliderTextBox (juce::Slider& slider)
{
    auto* label = MyLookAndFeel::createSliderTextBox (slider);
    // The base has already set a height of 12, so this must come after its call to take effect.
    label->setFont (label->getFont().boldened().withHeight (11.0f));
    return label;
}
