/*
 * Builds the plug-in's window around the processor and shares its area among three child
 * components. The effect panel is constructed before the main window, which is handed it, and
 * presses on a panel travel back to the canvas through a callback.
 */
#include "editor/PluginEditor.h"

namespace
{
constexpr int windowWidth = 1100, windowHeight = 740;
constexpr int topBarHeight = 40, stripHeight = 290;
} // namespace

juce::AudioProcessorEditor* ZelMultiEffectAudioProcessor::createEditor()
{
    return new ZelMultiEffectAudioProcessorEditor (*this);
}

ZelMultiEffectAudioProcessorEditor::ZelMultiEffectAudioProcessorEditor (ZelMultiEffectAudioProcessor& p)
    : AudioProcessorEditor (p),
      effectPanel (p),
      mainWindow (p, effectPanel),
      globalPanel (p)
{
    effectPanel.onPanelPressed = [this] (std::optional<int> slot) { mainWindow.setPressedPanelNode (slot); };

    // No control takes the focus, so in the Standalone it would fall to the button for the audio settings.
    setWantsKeyboardFocus (p.wrapperType == juce::AudioProcessor::wrapperType_Standalone);

    addAndMakeVisible (mainWindow);
    addAndMakeVisible (effectPanel);
    addAndMakeVisible (globalPanel);
    // Setting the size calls resized() at once, so the window's size comes last, when the children
    // are already in place.
    setSize (windowWidth, windowHeight);
}

void ZelMultiEffectAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (getLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId));
}

void ZelMultiEffectAudioProcessorEditor::resized()
{
    auto area = getLocalBounds();
    globalPanel.setBounds (area.removeFromTop (topBarHeight));
    effectPanel.setBounds (area.removeFromBottom (stripHeight));
    // The canvas gets what the two bars leave: at a height of 740, that is 740 - 40 - 290 = 410
    // pixels.
    mainWindow.setBounds (area);
}
