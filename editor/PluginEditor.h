#pragma once

#include "editor/EffectPanel.h"
#include "editor/GlobalPanel.h"
#include "editor/MainWindow.h"

/** The plug-in's window: the top bar, the graph canvas and the strip of effect panels. */
class ZelMultiEffectAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    explicit ZelMultiEffectAudioProcessorEditor (ZelMultiEffectAudioProcessor&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    EffectPanel effectPanel;
    MainWindow mainWindow;
    GlobalPanel globalPanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZelMultiEffectAudioProcessorEditor)
};
