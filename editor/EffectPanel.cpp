/*
 * Keeps a row of effect panels in step with the processor's effect types. Each state change
 * message rebuilds all the panels and lays them out again. Mouse presses travel from a panel's
 * onPress through reportPress to onPanelPressed.
 */
#include "editor/EffectPanel.h"

#include "panels/PanelFactory.h"

EffectPanel::EffectPanel (ZelMultiEffectAudioProcessor& p) : processor (p)
{
    setOpaque (true);
    processor.stateChangedBroadcaster.addChangeListener (this);
    updateLayout();
}

EffectPanel::~EffectPanel()
{
    processor.stateChangedBroadcaster.removeChangeListener (this);
}

void EffectPanel::updateLayout()
{
    // A panel that is replaced under the mouse never sees the release.
    reportPress (std::nullopt);

    for (int slot = firstSlot; slot <= lastSlot; ++slot)
    {
        auto& panel = panels[slot];
        // The new panel is built before the old one is destroyed, and a destroyed JUCE component
        // removes itself from its parent.
        panel = createEffectPanel (processor, slot);

        if (panel == nullptr)
            continue;

        panel->onPress = [this, slot] (bool isPressed)
        { reportPress (isPressed ? std::optional (slot) : std::nullopt); };
        addAndMakeVisible (*panel);
    }

    // Called directly, since the strip's own size has not changed and JUCE would send no resize.
    resized();
}

void EffectPanel::setFocusEffect (int node, bool on)
{
    if (panels[node] != nullptr)
        panels[node]->setHighlight (on);
}

void EffectPanel::reportPress (std::optional<int> slot) const
{
    // The constructor gets here before an owner can have set onPanelPressed, hence the null check.
    juce::NullCheckedInvocation::invoke (onPanelPressed, slot);
}

void EffectPanel::changeListenerCallback (juce::ChangeBroadcaster*)
{
    updateLayout();
}

void EffectPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void EffectPanel::resized()
{
    constexpr int panelWidth = 100;
    auto area = getLocalBounds();

    // The column is cut off even for an empty slot, so the panels after it keep their places.
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
        if (const auto column = area.removeFromLeft (panelWidth); panels[slot] != nullptr)
            panels[slot]->setBounds (column);
}
