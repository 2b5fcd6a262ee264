/*
 * Loads a VST3 and operates it from outside, finding parameters by name and setting them through
 * their displayed texts. The constructor either obtains an instance or throws, so the other
 * methods use it without a test. Values and programs are checked before they are applied, and a
 * refusal becomes a HostError.
 */
#include "host/HostedPlugin.h"

HostedPlugin::HostedPlugin (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, bundle.getFullPathName());

    // If the bundle describes several plug-ins, the first is loaded.
    if (! descriptions.isEmpty())
        instance = format.createInstanceFromDescription (*descriptions.getFirst(), 44100.0, 512);

    // One test covers both failures: a bundle without a description and an instance that could not
    // be created.
    if (instance == nullptr)
        throw HostError ("cannot load the plug-in " + bundle.getFullPathName());
}

juce::AudioProcessorParameter& HostedPlugin::getParameter (const juce::String& name) const
{
    constexpr int maximumNameLength = 128;

    // The match is exact, including case, and the first of several equal names wins.
    for (auto* parameter : instance->getParameters())
        if (parameter->getName (maximumNameLength) == name)
            return *parameter;

    throw HostError ("unknown parameter ID \"" + name + "\"");
}

void HostedPlugin::setParameter (const juce::String& name, double value) const
{
    auto& parameter = getParameter (name);

    // A host learns a parameter's range only from the texts of its two ends.
    const auto valueAt = [&] (float normalised) { return parameter.getText (normalised, 32).getDoubleValue(); };
    const auto isList = parameter.isDiscrete();
    const auto lowest = isList ? 0.0 : valueAt (0.0f);
    const auto highest = isList ? parameter.getNumSteps() - 1.0 : valueAt (1.0f);
    // A parameter that isn't a list counts as whole-numbered if the text of its lower end has no
    // decimal point: "20" does, "0.00" doesn't.
    const auto wholeOnly = isList || ! parameter.getText (0.0f, 32).containsChar ('.');

    if (value < lowest || value > highest || (wholeOnly && value != std::floor (value)))
        throw HostError (name + " takes a " + (wholeOnly ? "whole " : "") + "number from " + juce::String (lowest)
                         + " to " + juce::String (highest));

    // Item 2 of a list of 5 becomes 2 / 4 = 0.5. Other values go through the plug-in's own text
    // conversion, which knows how its range is skewed.
    parameter.setValueNotifyingHost (isList ? (float) (value / highest)
                                            : parameter.getValueForText (juce::String (value, 6)));
}

void HostedPlugin::selectProgram (int program) const
{
    // A plug-in that reports no programs is treated as having program 0.
    const auto lastProgram = std::max (instance->getNumPrograms() - 1, 0);

    if (program > lastProgram)
        throw HostError ("there is no program " + juce::String (program) + "; the last is "
                         + juce::String (lastProgram));

    instance->setCurrentProgram (program);
}
