#pragma once

#include "panels/CustomRoratySlider.h"
#include "panels/MyLookAndFeel.h"
#include "panels/PanelGeometry.h"
#include "panels/SliderBinding.h"
#include "processor/PluginProcessor.h"

/** What the eleven effect panels share: the header with its level bar, the pan slider, "Rand" and the slot number.

    A concrete panel is a list of controls, made by the add...() functions in stacking order, and their layout. The base
    owns the controls and binds each to a parameter of the panel's slot, so a panel holds no value of its own.
*/
class EffectTemplatePanel : public juce::Component, private juce::Timer
{
public:
    /** Switches the header between its focused and its normal look. */
    void setHighlight (bool on);

    /** Called with true when the mouse goes down anywhere in the panel, and with false when it comes up. */
    std::function<void (bool isPressed)> onPress;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    EffectTemplatePanel (ZelMultiEffectAudioProcessor&, int slot, EffectType title);

    /** Places the panel's own controls and decides which show. Also runs whenever a toggle changes. */
    virtual void layOutControls (const PanelGrid&) = 0;

    juce::Slider& addKnob (const juce::String& caption, Stem);
    juce::Slider& addLinearSlider (const juce::String& name, Stem);
    juce::ComboBox& addComboBox (const juce::String& name, Stem);
    juce::Button& addToggle (const juce::String& text, Stem, const juce::String& name = {});
    juce::Label& addLabel (const juce::String& text, float fontHeight,
                           juce::Justification = juce::Justification::centredLeft);

    /** Makes "Rand" draw a value for each of these, in this order. */
    void randomiseOnRand (std::vector<juce::Slider*> sliders, std::vector<juce::ComboBox*> comboBoxes = {});

    /** Gives two knobs one place, and shows the one that goes with the toggle's state. */
    static void placeEither (const juce::Button& toggle, juce::Slider& whenOff, juce::Slider& whenOn,
                             juce::Rectangle<int>);

    MyLookAndFeelx panelLookAndFeel;

private:
    using Store = juce::AudioProcessorValueTreeState;

    template <typename Control>
    Control& addControl();

    template <typename Attachment, typename Control>
    void attach (juce::OwnedArray<Attachment>&, Control&, Stem);

    void drawHeaderPanel (juce::Graphics&) const;
    void timerCallback() override;
    void updateLevelBar();

    ZelMultiEffectAudioProcessor& processor;
    const int slotIndex;
    bool highlighted = false;
    juce::Rectangle<float> levelBar;

    // The attachments must go before their controls, and the controls before the look-and-feel.
    juce::OwnedArray<juce::Component> controls;
    juce::OwnedArray<SliderBinding> sliderBindings;
    juce::OwnedArray<Store::ComboBoxAttachment> comboBoxAttachments;
    juce::OwnedArray<Store::ButtonAttachment> buttonAttachments;

    juce::Label& headerLabel;
    juce::TextButton& randButton;
    juce::Label& slotLabel;
    juce::Slider& panSlider;
    juce::Label& panLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectTemplatePanel)
};
