/*
 * Builds and runs the part that the effect panels share. The constructor makes the common controls
 * with the same functions that a concrete panel uses for its own; those that carry a value are
 * also attached to the parameter for their stem and the panel's slot. resized places the common
 * controls and passes the remaining area to layOutControls, and a change of a toggle runs it
 * again. A timer polls the slot's levels and repaints the level bar when it has moved.
 */
#include "panels/EffectTemplatePanel.h"

#include "panels/Colours.h"

namespace
{
constexpr int headerHeight = 30, panHeight = 30, sideMargin = 10;
constexpr int levelIntervalMs = 20;
} // namespace

template <typename Control>
Control& EffectTemplatePanel::addControl()
{
    auto control = std::make_unique<Control>();
    // Taken before the pointer is moved away. The object itself stays where it is on the heap, so
    // the reference remains good while controls owns it.
    auto& added = *control;
    added.setWantsKeyboardFocus (false); // keys belong to the host's transport
    addAndMakeVisible (controls.add (std::move (control)));
    return added;
}

template <typename Attachment, typename Control>
void EffectTemplatePanel::attach (juce::OwnedArray<Attachment>& attachments, Control& control, Stem stem)
{
    attachments.add (std::make_unique<Attachment> (processor.apvts, nodeID (stem, slotIndex), control));
}

// Members are initialised in the order of their declaration, not of this list. The look-and-feel,
// the processor, the slot and the arrays must stay declared above the control references, because
// the add functions called here already use them.
EffectTemplatePanel::EffectTemplatePanel (ZelMultiEffectAudioProcessor& p, int slot, EffectType title)
    : processor (p),
      slotIndex (slot),
      headerLabel (addControl<juce::Label>()),
      randButton (addControl<juce::TextButton>()),
      slotLabel (addLabel (juce::String (slot), 12.0f)),
      panSlider (addLinearSlider ({}, Stem::effectPan)),
      panLabel (addLabel ("Pan", 12.0f))
{
    headerLabel.setText (getEffectName (title), juce::dontSendNotification);
    headerLabel.setJustificationType (juce::Justification::centred);
    setHighlight (false);

    randButton.setButtonText ("Rand");
    randButton.setColour (juce::TextButton::textColourOffId, myRandButtonTextColourx);
    randButton.setColour (juce::TextButton::buttonColourId, juce::Colours::black);
    randButton.setColour (juce::ComboBox::outlineColourId, randOutlineColorx);

    // The true includes child components, so a press on a knob or a label reaches mouseDown and
    // mouseUp here too.
    addMouseListener (this, true);
    startTimer (levelIntervalMs);
}

//==============================================================================
juce::Slider& EffectTemplatePanel::addKnob (const juce::String& caption, Stem stem)
{
    auto& knob = addControl<CustomRoratySlider>();
    knob.caption = caption;
    attach (sliderBindings, knob, stem);
    return knob;
}

juce::Slider& EffectTemplatePanel::addLinearSlider (const juce::String& name, Stem stem)
{
    using Slider = juce::Slider;

    auto& slider = addControl<Slider>();
    slider.setName (name);
    slider.setLookAndFeel (&panelLookAndFeel);
    slider.setTextBoxStyle (Slider::TextBoxAbove, true, 40, 10);
    slider.setColour (Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    slider.setColour (Slider::thumbColourId, juce::Colours::yellow);

    for (const auto colourId : { Slider::textBoxTextColourId, Slider::backgroundColourId, Slider::trackColourId })
        slider.setColour (colourId, juce::Colours::black);

    attach (sliderBindings, slider, stem);
    return slider;
}

juce::ComboBox& EffectTemplatePanel::addComboBox (const juce::String& name, Stem stem)
{
    auto& box = addControl<juce::ComboBox>();
    box.setName (name);
    box.setLookAndFeel (&panelLookAndFeel);
    // The items go in before the attachment, which needs them to select the current one. IDs count
    // from 1, since 0 means that nothing is selected. The parameter is used without a null check,
    // so the stem must have one in this slot.
    box.addItemList (processor.apvts.getParameter (nodeID (stem, slotIndex))->getAllValueStrings(), 1);
    attach (comboBoxAttachments, box, stem);
    return box;
}

juce::Button& EffectTemplatePanel::addToggle (const juce::String& text, Stem stem, const juce::String& name)
{
    auto& toggle = addControl<juce::TextButton>();
    toggle.setName (name);
    toggle.setButtonText (text);
    toggle.setClickingTogglesState (true);
    toggle.setColour (juce::TextButton::textColourOffId, juce::Colours::orange);
    toggle.setColour (juce::TextButton::buttonColourId, juce::Colours::black);
    toggle.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    toggle.setColour (juce::TextButton::buttonOnColourId, juce::Colours::orange);
    attach (buttonAttachments, toggle, stem);

    // Only now: attaching may flip the toggle, and the concrete panel is still being constructed.
    toggle.onStateChange = [this] { resized(); };
    return toggle;
}

juce::Label& EffectTemplatePanel::addLabel (const juce::String& text, float fontHeight,
                                            juce::Justification justification)
{
    auto& label = addControl<juce::Label>();
    label.setText (text, juce::dontSendNotification);
    label.setFont ({ fontHeight, juce::Font::bold });
    label.setJustificationType (justification);
    label.setColour (juce::Label::textColourId, juce::Colours::black);
    return label;
}

void EffectTemplatePanel::randomiseOnRand (std::vector<juce::Slider*> sliders, std::vector<juce::ComboBox*> comboBoxes)
{
    // The handler keeps plain pointers, so the listed controls must live as long as the button.
    // Those made by the add functions do, as the panel owns them all.
    randButton.onClick = [listedSliders = std::move (sliders), listedBoxes = std::move (comboBoxes)]
    {
        auto& random = juce::Random::getSystemRandom();

        // Uniform over the values, not over the travel of a skewed knob.
        for (auto* slider : listedSliders)
            slider->setValue ((float) (slider->getMinimum() + slider->getRange().getLength() * random.nextFloat()));

        for (auto* box : listedBoxes)
            box->setSelectedId (random.nextInt (box->getNumItems()) + 1);
    };
}

void EffectTemplatePanel::placeEither (const juce::Button& toggle, juce::Slider& whenOff, juce::Slider& whenOn,
                                       juce::Rectangle<int> bounds)
{
    // The hidden knob gets its bounds as well, so both always share one place and a toggle only
    // swaps which is visible.
    whenOff.setBounds (bounds);
    whenOn.setBounds (bounds);
    whenOff.setVisible (! toggle.getToggleState());
    whenOn.setVisible (toggle.getToggleState());
}

//==============================================================================
void EffectTemplatePanel::resized()
{
    // Each removeFromTop shrinks this rectangle, which ends up as the space below the header and
    // the pan slider.
    auto area = getLocalBounds();
    headerLabel.setBounds (area.removeFromTop (headerHeight));
    panSlider.setBounds (area.removeFromTop (panHeight).reduced (0, 3));
    panLabel.setBounds (panSlider.getX(), panSlider.getY() - 2, 30, 13);
    slotLabel.setBounds (3, getHeight() - 20, 20, 10);
    // At 200 by 250 the strip is 250 / 5 * 3 / 5 = 30 high, which leaves a button 100 wide and 20
    // high. The strip is not taken out of area, so layOutControls is handed that space too and has
    // to keep it free itself.
    randButton.setBounds (getLocalBounds().removeFromBottom (getHeight() / 5 * 3 / 5).reduced (getWidth() / 4, 5));

    layOutControls ({ area.reduced (sideMargin, 0) });
    // The bar is measured from the header's bounds, so this has to follow their change.
    updateLevelBar();
}

void EffectTemplatePanel::paint (juce::Graphics& g)
{
    g.fillAll (mycolourdark);
    g.setColour (mybordercolour);
    g.drawRoundedRectangle (getLocalBounds().reduced (2).toFloat(), 3.0f, 1.0f);
    drawHeaderPanel (g);
}

// A parent paints before its children, so all of this lies behind the header label and its text.
void EffectTemplatePanel::drawHeaderPanel (juce::Graphics& g) const
{
    const auto header = headerLabel.getBounds();

    if (highlighted)
        drawGlow (g, header.expanded (10), 0xb2);

    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (header.reduced (4, 2).toFloat(), 1.0f, 0.3f);

    g.setColour (juce::Colour (0xfc000000));
    g.fillRect (header.reduced (6, 4));

    g.setColour (juce::Colours::lightgreen);
    g.fillRect (levelBar);
}

void EffectTemplatePanel::setHighlight (bool on)
{
    highlighted = on;

    const auto slotColour = effectProcessData[slotIndex].colour;
    // The colour belongs to the slot, not to the effect. Highlighting keeps its hue and raises the
    // brightness to the full.
    headerLabel.setColour (juce::Label::textColourId, on ? slotColour.withBrightness (1.0f) : slotColour);
    headerLabel.setColour (juce::Label::outlineColourId, on ? juce::Colours::lightgreen : mybordercolour);
    headerLabel.setFont (on ? 18.0f : 15.0f);
    repaint();
}

void EffectTemplatePanel::timerCallback()
{
    updateLevelBar();
}

void EffectTemplatePanel::updateLevelBar()
{
    const auto bar =
        getLevelBar (headerLabel.getBounds(), processor.getLevel (slotIndex, 0), processor.getLevel (slotIndex, 1));

    // exchange stores the new bar and returns the old one. Their union is repainted, because a
    // shrinking bar must also be cleared where it was, and it is rounded outwards to cover partly
    // filled pixels. An unchanged bar costs no repaint, which counts at 50 checks a second.
    if (bar != levelBar)
        repaint (std::exchange (levelBar, bar).getUnion (bar).getSmallestIntegerContainer());
}

void EffectTemplatePanel::mouseDown (const juce::MouseEvent&)
{
    // onPress may be left unset; the call then does nothing.
    juce::NullCheckedInvocation::invoke (onPress, true);
}

void EffectTemplatePanel::mouseUp (const juce::MouseEvent&)
{
    juce::NullCheckedInvocation::invoke (onPress, false);
}
