/*
 * Maps the host's program numbers to the preset store, where program n is the preset at index n -
 * 1. Selecting a program writes its values to the parameters, and only then raises the structural
 * flags and tells the listeners; a reset does the same with defaults.
 */
#include "processor/PluginProcessor.h"

int ZelMultiEffectAudioProcessor::getCurrentProgram()
{
    const auto program = currentProgram.load();

    // JUCE's VST3 client counts the programs once. After a restore it would answer a higher number by selecting the
    // last program it knows, on top of the restored state.
    if (wrapperType == wrapperType_VST3 && program > numPresetsAtStart)
        return 0;

    // After deletions the number may lie past the end: 3 with two presets left is answered as 0.
    return program <= getNumPresets() ? program : 0;
}

void ZelMultiEffectAudioProcessor::setCurrentProgram (int program)
{
    if (program < 1)
        return;

    // This is a copy, so a deletion on the message thread can't disturb the loop below.
    if (const auto preset = presets.get (program - 1))
    {
        currentProgram = program;
        savedPresetNoCache.set (program);

        forEachPresetKey (*preset,
                          [this] (const juce::String& key, auto value) { setParameterValue (key, (float) value); });

        // setStateInformation reads this flag to tell whether queued values could overwrite what
        // it restores.
        if (wrapperType == wrapperType_VST3 && ! juce::MessageManager::existsAndIsCurrentThread())
            programValuesQueued = true;

        raiseStructuralFlags();
        stateChangedBroadcaster.sendChangeMessage();
    }
}

const juce::String ZelMultiEffectAudioProcessor::getProgramName (int program)
{
    if (program < 1)
        return program == 0 ? "Init" : "";

    const auto preset = presets.get (program - 1);
    return preset.has_value() ? preset->name : juce::String();
}

juce::Result ZelMultiEffectAudioProcessor::addPresetFromParameters (const juce::String& name)
{
    return presets.add (createProgram (name, [this] (auto& key) { return apvts.getRawParameterValue (key)->load(); }));
}

juce::Result ZelMultiEffectAudioProcessor::deletePreset (int program)
{
    // Program 0 becomes index -1, which the store refuses with a failure.
    return presets.erase (program - 1);
}

void ZelMultiEffectAudioProcessor::resetAllParameters()
{
    // Only the keys of this blank program are used.
    const ZelProgram keys { juce::String() };

    forEachPresetKey (keys,
                      [this] (const juce::String& key, auto)
                      {
                          auto& parameter = *apvts.getParameter (key);
                          // The default is already normalised, so it bypasses setParameterValue,
                          // and the host is told even if nothing changes.
                          parameter.setValueNotifyingHost (parameter.getDefaultValue());
                      });

    raiseStructuralFlags();
    stateChangedBroadcaster.sendChangeMessage();
}
