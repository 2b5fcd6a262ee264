#pragma once

#include "panels/EffectTemplatePanel.h"

/** The strip of effect panels: one column for each slot, which stays empty while the slot has no effect. */
class EffectPanel final : public juce::Component, private juce::ChangeListener
{
public:
    explicit EffectPanel (ZelMultiEffectAudioProcessor&);
    ~EffectPanel() override;

    /** Builds all panels anew from the effect types. */
    void updateLayout();

    /** Highlights the header of a node's panel, if it has one. */
    void setFocusEffect (int node, bool on);

    /** Called with the slot when the mouse goes down in a panel, and with nothing when it comes up. */
    std::function<void (std::optional<int> slot)> onPanelPressed;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void reportPress (std::optional<int> slot) const;

    ZelMultiEffectAudioProcessor& processor;
    PerNode<std::unique_ptr<EffectTemplatePanel>> panels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectPanel)
};
