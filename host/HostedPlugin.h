#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A failure whose message is one line meant for the user. */
struct HostError : std::runtime_error
{
    explicit HostError (const juce::String& message) : std::runtime_error (message.toStdString()) {}
};

/** A VST3, loaded as a workstation would load it. Every failure is a HostError. */
class HostedPlugin
{
public:
    explicit HostedPlugin (const juce::File& bundle);

    juce::AudioPluginInstance& get() const noexcept { return *instance; }

    juce::AudioProcessorParameter& getParameter (const juce::String& name) const;

    /** Sets a parameter in its own units: those of a choice are its items' indices, those of a toggle 0 and 1. */
    void setParameter (const juce::String& name, double value) const;

    void selectProgram (int program) const;

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
};
