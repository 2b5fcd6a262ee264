#pragma once

#include "panels/MyLookAndFeel.h"
#include "panels/SliderBinding.h"
#include "processor/PluginProcessor.h"

/** The top bar: the title, the presets, and the global dry/wet and volume.

    The selector's item IDs are program numbers. It does not follow a program that the host selects.
*/
class GlobalPanel final : public juce::Component
{
public:
    explicit GlobalPanel (ZelMultiEffectAudioProcessor&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void addCaption (juce::Label&, const juce::String& text);
    void addButton (juce::TextButton&, std::function<void()> onClick);
    void addSlider (juce::Slider&, juce::Colour trackColour);

    void listPresets (int selectedProgram);
    void askForPresetName();
    void deletePresetMenu();
    void deleteShownPreset();
    void finishPresetChange (const juce::Result& written, int programToSelect);

    /** Shows a dialog, and calls onAccept if it ends with a result other than 0 while the bar still exists. */
    void showDialog (std::unique_ptr<juce::AlertWindow>, std::function<void (const juce::AlertWindow&)> onAccept);
    std::unique_ptr<juce::AlertWindow> createWarning (const juce::String& title, const juce::String& message,
                                                      const juce::StringArray& buttons);

    ZelMultiEffectAudioProcessor& processor;
    MyLookAndFeel panelLookAndFeel;

    juce::Label titleLabel, wetLabel, dryLabel, volumeLabel, presetsLabel;
    juce::TextButton resetAllButton { "Reset All" }, saveButton { "Save" }, deleteButton { "Delete" };
    juce::ComboBox presetComboBox;
    juce::Slider volumeSlider { "Volume" }, dryWetSlider { "Dry/Wet" };
    SliderBinding volumeBinding, dryWetBinding;

    std::unique_ptr<juce::AlertWindow> dialog; // owned, so that it closes with the window

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalPanel)
};
