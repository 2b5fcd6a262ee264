/*
 * Paints a knob from a strip of images. The slider's paint hands its whole area to its own
 * look-and-feel, which picks a frame from the value, draws it centred and writes the value at the
 * top; paint then adds the caption at the bottom.
 */
#include "panels/CustomRoratySlider.h"

#include <BinaryData.h>

namespace
{
constexpr int textHeight = 11;
}

KnobLookAndFeelSpecialForEffect::KnobLookAndFeelSpecialForEffect()
    : filmstrip (juce::ImageCache::getFromMemory (BinaryData::knob_png, BinaryData::knob_pngSize))
{
}

int KnobLookAndFeelSpecialForEffect::getFrame (double value, juce::Range<double> range, int numFrames)
{
    // With 64 frames over 0 to 100, the value 50 gives 31.5 and so frame 32, and 100 gives 63, the
    // last one. The range must not be empty, as its length is the divisor.
    return (int) std::ceil ((value - range.getStart()) / range.getLength() * (numFrames - 1));
}

void KnobLookAndFeelSpecialForEffect::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float,
                                                        float, float, juce::Slider& slider)
{
    if (filmstrip.isValid())
    {
        const auto side = filmstrip.getWidth();
        // Frames are square, so height over width is their number: a strip of 64 by 6400 pixels
        // holds 100.
        const auto frame = getFrame (slider.getValue(), slider.getRange(), filmstrip.getHeight() / side);
        const auto centre = juce::Rectangle (x, y, width, height).toFloat().getCentre();
        const auto radius = (float) std::min (width, height) / 2.0f;

        g.setOpacity (1.0f);
        g.drawImage (filmstrip, (int) (centre.x - radius - 1.0f), (int) (centre.y - radius), side, side, 0,
                     frame * side, side, side);
    }

    // The text is measured in the regular face, and gets a fifth more room for being bold.
    const auto text = slider.getTextFromValue (slider.getValue());
    const juce::Font font ((float) slider.getTextBoxHeight());
    const auto textWidth = (int) std::ceil (font.getStringWidthFloat (text));
    const auto middleWidth = (int) (0.55 * width);
    const auto margin = (width - middleWidth) / 2;
    // Centres the text over the middle 55 percent. At a width of 100 the margin is 22 and the
    // middle 55, so a text 21 wide starts at 22 + 17 = 39.
    const auto left = (int) (margin + (middleWidth - textWidth) * 0.5);
    const auto quarter = height / 4;

    g.setFont (font.boldened());
    g.setColour (juce::Colours::black);
    g.drawText (text, left, 0, (int) (textWidth * 1.2), (int) (quarter * 1.1), juce::Justification::centred);
}

//==============================================================================
CustomRoratySlider::CustomRoratySlider()
{
    setLookAndFeel (&knobLookAndFeel);
    setSliderStyle (RotaryHorizontalVerticalDrag);
    setRange (0.0, 100.0, 1.0);
    // No text box shows, but its height still sets the font size of the value in drawRotarySlider.
    setTextBoxStyle (NoTextBox, true, 50, textHeight);
}

CustomRoratySlider::~CustomRoratySlider()
{
    // The look-and-feel is a member and is destroyed before the Slider base, which must not be
    // left pointing at it.
    setLookAndFeel (nullptr);
}

void CustomRoratySlider::paint (juce::Graphics& g)
{
    constexpr auto pi = juce::MathConstants<float>::pi;

    getLookAndFeel().drawRotarySlider (g, 0, 0, getWidth(), getHeight(), (float) valueToProportionOfLength (getValue()),
                                       1.25f * pi, 2.75f * pi, *this);

    g.setFont (juce::Font (textHeight, juce::Font::bold));
    g.setColour (juce::Colours::black);
    g.drawFittedText (caption, getLocalBounds().removeFromBottom (getHeight() / 4), juce::Justification::centred, 1);
}
