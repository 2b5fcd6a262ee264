/*
 * Draws a knob, a combo box, a button and a plain slider, then reads single pixels or small areas
 * to check the result. Each test builds its own component, sets its size and value, and takes a
 * new snapshot after each change, since an image doesn't follow later changes. How a value selects
 * a knob's frame is checked on its own, without drawing.
 */
#include "panels/CustomRoratySlider.h"
#include "panels/MyLookAndFeel.h"
#include "tests/support/Ui.h"

namespace
{
TEST (Knob, PicksItsFrameLinearlyAndRoundsUp)
{
    // With 31 frames the last index is 30, so 10050, half way along the range, gives 9950 / 19900
    // * 30 = 15 exactly, while 101 gives about 0.0015 and is rounded up to 1.
    const std::pair<double, int> cases[] = { { 100.0, 0 }, { 101.0, 1 }, { 10050.0, 15 }, { 20000.0, 30 } };

    for (const auto& [value, frame] : cases)
        EXPECT_EQ (KnobLookAndFeelSpecialForEffect::getFrame (value, { 100.0, 20000.0 }, 31), frame);
}

TEST (Knob, ItsGreenDotGoesClockwiseFromLowerLeftToLowerRight)
{
    // The frame's corner is at (-1, 10), so its centre is at (18, 29).
    const std::pair<double, Point> cases[] = { { 0.0, { 11, 35 } }, { 50.0, { 18, 19 } }, { 100.0, { 24, 35 } } };

    CustomRoratySlider knob;
    knob.setSize (40, 60);

    for (const auto& [value, dot] : cases)
    {
        knob.setValue (value, juce::dontSendNotification);
        const auto image = snapshot (knob);

        // All three places are read for each value, so a dot drawn twice fails as well as a
        // missing one.
        for (const auto& [otherValue, place] : cases)
            EXPECT_EQ (image.getPixelAt (place.x, place.y).getGreen() > 200, place == dot)
                << value << ", " << otherValue;
    }
}

TEST (Knob, WritesItsValueAboveAndItsCaptionBelow)
{
    const Area value (0, 0, 40, 12), caption (0, 47, 40, 13);
    CustomRoratySlider knob;
    knob.setSize (40, 60);
    EXPECT_GT (getContrast (snapshot (knob), value), 0.3f);
    EXPECT_EQ (getContrast (snapshot (knob), caption), 0.0f);

    knob.caption = "Room";
    EXPECT_GT (getContrast (snapshot (knob), caption), 0.3f);
}

TEST (Knob, PrintsTheTextOfItsOwnValue)
{
    const auto print = [] (double value, const std::function<juce::String (double)>& toText)
    {
        CustomRoratySlider knob;
        knob.setSize (40, 60);
        knob.setValue (value, juce::dontSendNotification);
        knob.textFromValueFunction = toText;

        // The rows above the knob's picture.
        const auto image = snapshot (knob);
        // 400 pixels are the top 10 rows at a width of 40. The picture below stays out of the
        // comparison, as it differs between 25 and 75 whatever the text is.
        std::array<juce::Colour, 400> pixels;

        for (int i = 0; i < (int) pixels.size(); ++i)
            pixels[(size_t) i] = image.getPixelAt (i % 40, i / 40);

        return pixels;
    };

    EXPECT_TRUE (print (25.0, nullptr) == print (75.0, [] (double) { return "25"; }));
    EXPECT_FALSE (print (25.0, nullptr) == print (75.0, nullptr));
}

TEST (Look, AComboBoxIsNearBlackWithALightArrow)
{
    // Declared before the box and so destroyed after it: a component must not outlive the look it
    // uses.
    MyLookAndFeelx look;
    juce::ComboBox box;
    box.setLookAndFeel (&look);
    box.setSize (80, 24);

    EXPECT_EQ (snapshot (box).getPixelAt (30, 12), juce::Colour (0xff141414));
    EXPECT_NEAR (snapshot (box).getPixelAt (74, 12).getRed(), 0xd3, 8);
    EXPECT_EQ (box.getChildComponent (0)->getBounds(), Area (1, 1, 60, 22));
}

TEST (Look, AButtonHasAnOrangeOutlineAndFadesWhenDisabled)
{
    MyLookAndFeel look;
    juce::TextButton button;
    button.setLookAndFeel (&look);
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::black);
    button.setSize (40, 20);

    EXPECT_EQ (snapshot (button).getPixelAt (20, 10), juce::Colours::black);
    button.setState (juce::Button::buttonDown);
    EXPECT_NEAR (snapshot (button).getPixelAt (20, 10).getRed(), 51, 1);

    button.setEnabled (false);
    EXPECT_NEAR (snapshot (button).getPixelAt (20, 10).getAlpha(), 128, 1);
    EXPECT_NEAR (snapshot (button).getPixelAt (20, 0).getGreen(), 0xa5, 2);
}

TEST (Look, ARotarySliderFillsItsArcUpToItsValueWhileEnabled)
{
    MyLookAndFeelx look;
    juce::Slider slider (juce::Slider::Rotary, juce::Slider::NoTextBox);
    slider.setLookAndFeel (&look);
    slider.setColour (juce::Slider::rotarySliderFillColourId, juce::Colours::red);
    slider.setValue (5.0, juce::dontSendNotification);
    slider.setSize (100, 100);

    // A slider runs from 0 to 10 by default, so 5 fills the arc clockwise from the lower left to
    // the top. x = 6 is in the filled half, its mirror image x = 93 in the empty one.
    EXPECT_GT (snapshot (slider).getPixelAt (6, 50).getSaturation(), 0.9f);
    EXPECT_NEAR (snapshot (slider).getPixelAt (93, 50).getRed(), 0x80, 2);

    slider.setEnabled (false);
    EXPECT_NEAR (snapshot (slider).getPixelAt (6, 50).getRed(), 0x80, 2);
}
} // namespace
