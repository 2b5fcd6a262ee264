#include "processor/PluginProcessor.h"

// The filters follow their parameters at once, so that the canvas draws the right curves while no audio runs.

void ZelMultiEffectAudioProcessor::listenToFilterParameters()
{
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
    {
        const auto listenTo = [&] (Stem stem)
        {
            auto* parameter = apvts.getParameter (nodeID (stem, slot));
            parameter->addListener (this);
            return parameter;
        };

        filterParameters[slot] = { listenTo (Stem::filterType), listenTo (Stem::filterCutoff),
                                   listenTo (Stem::filterQ) };
        tuneFilter (slot, getSlotValue (Stem::filterCutoff, slot), getSlotValue (Stem::filterQ, slot));
    }
}

/** Runs on whichever thread changed the parameter, the audio thread included. */
void ZelMultiEffectAudioProcessor::parameterValueChanged (int parameterIndex, float)
{
    // Not the raw value: JUCE calls this listener before the one that updates it.
    const auto valueOf = [] (const auto* parameter) { return parameter->convertFrom0to1 (parameter->getValue()); };

    for (int slot = firstSlot; slot <= lastSlot; ++slot)
    {
        const auto& [type, cutoff, resonance] = filterParameters[slot];

        if (type->getParameterIndex() == parameterIndex)
            for (auto& filter : filters[slot])
                filter.setMode ((Filter::Mode) (int) valueOf (type));

        tuneFilter (slot, valueOf (cutoff), valueOf (resonance));
    }

    filterChangedBroadcaster.sendChangeMessage();
}

void ZelMultiEffectAudioProcessor::tuneFilter (int slot, float cutoffHz, float resonance) noexcept
{
    for (auto& filter : filters[slot])
    {
        filter.setCutoff (cutoffHz / Filter::fullScaleHz);
        filter.setResonance (resonance);
    }
}
