#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Attaches a slider to a parameter. If it goes in the middle of a drag, it ends the gesture that the host waits on. */
class SliderBinding
{
public:
    SliderBinding (juce::AudioProcessorValueTreeState& store, const juce::String& parameterID, juce::Slider& s)
        : parameter (*store.getParameter (parameterID)),
          slider (s),
          attachment (parameter, slider)
    {
    }

    ~SliderBinding()
    {
        if (slider.getThumbBeingDragged() >= 0)
            parameter.endChangeGesture();
    }

private:
    juce::RangedAudioParameter& parameter;
    juce::Slider& slider;
    juce::SliderParameterAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE (SliderBinding)
};
