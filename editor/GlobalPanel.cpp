/*
 * Builds the top bar and runs its preset dialogs. Bindings tie the two sliders to global
 * parameters, while the selector and the buttons act on the processor directly. Saving and
 * deleting share one path: showDialog opens a window and returns at once, the answer arrives
 * later, the processor changes its presets, and finishPresetChange refills the selector and loads
 * the chosen preset. The bar holds one dialog at a time, and opening another destroys the one
 * before.
 */
#include "editor/GlobalPanel.h"

#include "panels/Colours.h"

namespace
{
const juce::Colour mytextColourOnId { 0xffffa500 };
const juce::Colour mytextColouroffId { 0xff000000 };
const juce::Colour mybuttonColourId { 0xffffa500 };
const juce::Colour myBorderColour { 0xff000000 };

constexpr auto nameField = "Preset";
} // namespace

// The bindings are declared after the sliders they take, so the sliders already exist here and are
// destroyed later than the bindings.
GlobalPanel::GlobalPanel (ZelMultiEffectAudioProcessor& p)
    : processor (p),
      volumeBinding (p.apvts, stemID (Stem::globalMixVolume), volumeSlider),
      dryWetBinding (p.apvts, stemID (Stem::globalDryWet), dryWetSlider)
{
    setOpaque (true);

    addCaption (titleLabel, "ZEL-MULTI-EFFECTS");
    titleLabel.setFont (20.0f);
    titleLabel.setJustificationType (juce::Justification::centred);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::lightblue);
    titleLabel.setColour (juce::Label::backgroundColourId, juce::Colours::darkgrey);

    // These go in first, to lie behind their sliders.
    addCaption (wetLabel, "WET");
    addCaption (dryLabel, "DRY");
    addCaption (volumeLabel, "VOLUME");

    for (auto* label : { &wetLabel, &dryLabel, &volumeLabel })
        label->setFont ({ 11.0f, juce::Font::bold });

    addSlider (volumeSlider, juce::Colours::lightgreen);
    addButton (resetAllButton, [this] { processor.resetAllParameters(); });
    addButton (saveButton, [this] { askForPresetName(); });
    addButton (deleteButton, [this] { deletePresetMenu(); });
    addAndMakeVisible (presetComboBox);
    addSlider (dryWetSlider, juce::Colours::slategrey);

    addCaption (presetsLabel, "Presets: ");
    presetsLabel.setJustificationType (juce::Justification::right);

    // Has to follow the last addAndMakeVisible, as it reaches only the children present by now.
    for (auto* child : getChildren())
        child->setWantsKeyboardFocus (false); // keys belong to the host's transport

    // A component does not own its look-and-feel. panelLookAndFeel is declared ahead of the
    // controls, so it outlives them.
    presetComboBox.setLookAndFeel (&panelLookAndFeel);
    presetComboBox.onChange = [this] { processor.setCurrentProgram (presetComboBox.getSelectedId()); };

    // The dialogs are windows of their own, which take their colours from the default look-and-feel.
    auto& dialogLook = juce::LookAndFeel::getDefaultLookAndFeel();
    dialogLook.setColour (juce::AlertWindow::backgroundColourId, myBorderColour);
    dialogLook.setColour (juce::AlertWindow::textColourId, juce::Colours::orange);

    processor.savedPresetNoCache.bind();
    // Shows the stored program without loading it, because listPresets changes the selector
    // without a notification.
    listPresets (processor.savedPresetNoCache.get());
}

void GlobalPanel::addCaption (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, mytextColourOnId);
    addAndMakeVisible (label);
}

void GlobalPanel::addButton (juce::TextButton& button, std::function<void()> onClick)
{
    button.setColour (juce::TextButton::textColourOffId, mytextColouroffId);
    button.setColour (juce::TextButton::buttonColourId, mybuttonColourId);
    // JUCE's stock look-and-feel outlines a text button in the combo box's outline colour, so the
    // ID is set on the button itself.
    button.setColour (juce::ComboBox::outlineColourId, faintOrange);
    button.onClick = std::move (onClick);
    addAndMakeVisible (button);
}

void GlobalPanel::addSlider (juce::Slider& slider, juce::Colour trackColour)
{
    slider.setLookAndFeel (&panelLookAndFeel);
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colours::white);
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::black);
    slider.setColour (juce::Slider::backgroundColourId, juce::Colours::slategrey);
    slider.setColour (juce::Slider::trackColourId, trackColour);
    slider.setColour (juce::Slider::thumbColourId, juce::Colours::orange);
    // The true makes the value box read-only, so values change by the slider alone and not by
    // typing.
    slider.setTextBoxStyle (juce::Slider::TextBoxAbove, true, 40, 10);
    addAndMakeVisible (slider);
}

void GlobalPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colours::darkgrey);
    g.drawRoundedRectangle (getLocalBounds().reduced (0, 2).toFloat(), 1.0f, 2.0f);
}

void GlobalPanel::resized()
{
    auto area = getLocalBounds().reduced (4, 8);
    // The widths add up to 11 units: 2 for the title, 3 for the buttons, 2 for the selector with
    // its label and gap, and 4 for the sliders. A bar 1108 px wide has 1100 left inside the
    // margins, so a unit is 100. Any remainder of the division stays empty at the right.
    const auto unit = area.getWidth() / 11;

    titleLabel.setBounds (area.removeFromLeft (2 * unit));

    for (auto* button : { &resetAllButton, &saveButton, &deleteButton })
        button->setBounds (area.removeFromLeft (unit).reduced (5, 2));

    presetsLabel.setBounds (area.removeFromLeft (unit / 2));
    presetComboBox.setBounds (area.removeFromLeft (unit));
    area.removeFromLeft (unit / 2);

    // Growing by 4 px above and below takes back half of the vertical margin.
    for (auto* slider : { &dryWetSlider, &volumeSlider })
        slider->setBounds (area.removeFromLeft (2 * unit).expanded (0, 4));

    // The captions are placed relative to the sliders, so the sliders need their bounds first.
    const auto captionY = dryWetSlider.getY() - 5;
    dryLabel.setBounds (dryWetSlider.getX() + 5, captionY, 30, 20);
    wetLabel.setBounds (dryWetSlider.getRight() - 30, captionY, 30, 20);
    volumeLabel.setBounds (volumeSlider.getRight() - 60, captionY, 60, 20);
}

//==============================================================================
void GlobalPanel::listPresets (int selectedProgram)
{
    // Without this, a refill would add the same IDs a second time.
    presetComboBox.clear (juce::dontSendNotification);

    // Programs count from 1 here, which suits the selector, where an ID of 0 means that nothing is
    // selected.
    for (int program = 1; program <= processor.getNumPresets(); ++program)
    {
        const auto name = processor.getProgramName (program);

        // Picking the item that already shows is no change to the selector, but it must recall the preset too.
        const auto recall = [bar = SafePointer (this), program]
        {
            // The menu can run the action after the bar is gone, which the safe pointer detects.
            if (bar != nullptr)
                bar->processor.setCurrentProgram (program);
        };

        // A preset without a name is listed by its number, so an unnamed program 3 shows as
        // "Preset 3".
        presetComboBox.getRootMenu()->addItem (
            juce::PopupMenu::Item (name.isEmpty() ? "Preset " + juce::String (program) : name)
                .setID (program)
                .setAction (recall));
    }

    // Sends no notification, so a caller that wants the preset loaded has to call
    // setCurrentProgram itself.
    presetComboBox.setSelectedId (selectedProgram, juce::dontSendNotification);
}

void GlobalPanel::askForPresetName()
{
    auto presetNameDialog = std::make_unique<juce::AlertWindow> ("Add Preset", "Please enter your preset name",
                                                                 juce::MessageBoxIconType::NoIcon);
    presetNameDialog->addTextEditor (nameField, "Preset ?");
    presetNameDialog->getTextEditor (nameField)->setExplicitFocusOrder (1); // ahead of the buttons, ready for typing
    // The numbers are the dialog's results. showDialog takes 0 as a refusal, so Cancel and Escape
    // add no preset.
    presetNameDialog->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));
    presetNameDialog->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    showDialog (std::move (presetNameDialog),
                [this] (const juce::AlertWindow& answered)
                {
                    const auto written = processor.addPresetFromParameters (answered.getTextEditorContents (nameField));
                    // The count is read after the preset was added, so the last program in the new
                    // list gets selected.
                    finishPresetChange (written, processor.getNumPresets());
                });
}

void GlobalPanel::deletePresetMenu()
{
    // With two buttons, the stock look-and-feel gives the first the result 1 and the second 0, so
    // Yes leads to the deletion and Cancel does not.
    showDialog (createWarning ("The preset will be deleted.", "Are you sure to delete it?", { "Yes", "Cancel" }),
                [this] (const juce::AlertWindow&) { deleteShownPreset(); });
}

void GlobalPanel::deleteShownPreset()
{
    // Read when the question is answered, not when it is asked.
    const auto shown = presetComboBox.getSelectedId();

    // The only stored preset is never deleted.
    if (shown == 0 || processor.getNumPresets() == 1)
        return;

    const auto written = processor.deletePreset (shown);
    // Keeps the selection inside the shortened list: deleting 5 of 5 leaves 4 and selects 4, while
    // deleting 2 of 5 selects 2 again.
    finishPresetChange (written, std::min (shown, processor.getNumPresets()));
}

// Refills the selector and loads the preset even after a failed write, and only then reports the
// failure.
void GlobalPanel::finishPresetChange (const juce::Result& written, int programToSelect)
{
    listPresets (programToSelect);
    processor.setCurrentProgram (programToSelect);

    // This runs inside the callback of the dialog just answered. A new one can open because that
    // callback has already moved the old window out of the dialog member.
    if (written.failed())
        showDialog (
            createWarning ("The presets could not be saved.",
                           written.getErrorMessage() + "\n\nThe change will be lost when the plug-in is unloaded.",
                           { "OK" }),
            nullptr);
}

//==============================================================================
std::unique_ptr<juce::AlertWindow> GlobalPanel::createWarning (const juce::String& title, const juce::String& message,
                                                               const juce::StringArray& buttons)
{
    // createAlertWindow returns a raw pointer that the caller has to delete. With a single button,
    // buttons[1] is out of range and StringArray returns an empty string for it; the size passed
    // along tells how many buttons to make.
    return std::unique_ptr<juce::AlertWindow> (getLookAndFeel().createAlertWindow (
        title, message, buttons[0], buttons[1], {}, juce::MessageBoxIconType::WarningIcon, buttons.size(), nullptr));
}

void GlobalPanel::showDialog (std::unique_ptr<juce::AlertWindow> window,
                              std::function<void (const juce::AlertWindow&)> onAccept)
{
    // Destroys a dialog that is still open; its late result then finds a null pointer and does
    // nothing.
    dialog = std::move (window);

    // The result arrives from the message loop, when the bar, and the dialog with it, may be gone.
    const auto onResult = [this, shown = SafePointer (dialog.get()), accept = std::move (onAccept)] (int result)
    {
        if (shown == nullptr)
            return;

        // Held in a local so that accept can open another dialog without destroying the window it
        // is reading from. The old window is deleted when this callback returns.
        const auto finished = std::move (dialog);
        finished->setVisible (false);

        // A warning that only informs has no onAccept, so a null one is allowed.
        if (result != 0 && accept != nullptr)
            accept (*finished);
    };

    // JUCE takes over the callback object but not the window, which the dialog member still owns.
    dialog->enterModalState (true, juce::ModalCallbackFunction::create (onResult));
}
