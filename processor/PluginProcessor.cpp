/*
 * Builds the processor's link between host parameters and the engine. The constructor creates the
 * parameter store, then looks up the raw values by ID once and keeps the pointers, so that later
 * reads need no search. The getters turn those raw floats into types, routing and positions, while
 * the setters go back through setParameterValue. A change of type or routing also raises a flag
 * for the audio thread, and the parameters must be written first, or a block could use up the flag
 * on old values.
 */
#include "processor/PluginProcessor.h"

#include "processor/ParameterTable.h"
#include "processor/PresetLocation.h"

ZelMultiEffectAudioProcessor::ZelMultiEffectAudioProcessor (const juce::File& presetFile)
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      // No undo manager: nothing ever undoes, and under automation its history would grow without end.
      apvts (*this, nullptr, JucePlugin_Name, createParameterLayout()),
      presets (presetFile)
{
    findRawValues();
    listenToFilterParameters();

    // Node n starts with registry entry n, whatever its type parameter says; effectTypesChanged
    // also starts raised.
    for (int node = 0; node < numNodes; ++node)
        effectsProcess[node] = { effectProcessData[node].id, effectProcessData[node].processFunction };
}

void ZelMultiEffectAudioProcessor::findRawValues()
{
    for (int node = 0; node < numNodes; ++node)
    {
        effectTypeRaw[node] = apvts.getRawParameterValue (nodeID (Stem::effectType, node));
        effectCoordXRaw[node] = apvts.getRawParameterValue (nodeID (EffectCoordXStr, node));
        effectCoordYRaw[node] = apvts.getRawParameterValue (nodeID (EffectCoordYStr, node));
    }

    // Entries outside firstSlot to lastSlot stay null, and getSlotValue dereferences without a
    // check, so it must be given a real slot.
    for (int stem = 0; stem < numStems; ++stem)
        for (int slot = firstSlot; slot <= lastSlot; ++slot)
            slotRaw[stem][slot] = apvts.getRawParameterValue (nodeID ((Stem) stem, slot));

    forEachNodePair (
        [this] (int from, int to)
        {
            effectConnRaw[from][to] = apvts.getRawParameterValue (connectionID (EffectConnStr, from, to));
            effectConnVolRaw[from][to] = apvts.getRawParameterValue (connectionID (EffectConnVolStr, from, to));
        });

    globalDryWetRaw = apvts.getRawParameterValue (stemID (Stem::globalDryWet));
    globalMixVolumeRaw = apvts.getRawParameterValue (stemID (Stem::globalMixVolume));
}

bool ZelMultiEffectAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    // Input and output must match, so mono to stereo is refused.
    const auto output = layout.getMainOutputChannelSet();

    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && layout.getMainInputChannelSet() == output;
}

//==============================================================================
EffectType ZelMultiEffectAudioProcessor::getEffectType (int node) const noexcept
{
    // The range is tested before the cast, because converting an out-of-range float is undefined.
    // A NaN fails the comparison and gives none as well; a fraction is cut off.
    const auto value = effectTypeRaw[node]->load();
    return value >= 0.0f && value < (float) EffectType::none ? (EffectType) (int) value : EffectType::none;
}

RoutingMatrix ZelMultiEffectAudioProcessor::getRouting() const noexcept
{
    // Each connection is loaded on its own, so a change made meanwhile can leave old and new
    // values mixed in the result.
    RoutingMatrix routing;
    forEachNodePair ([&] (int from, int to) { routing[from][to] = (int) *effectConnRaw[from][to]; });
    return routing;
}

juce::Point<int> ZelMultiEffectAudioProcessor::getNodePosition (int node) const noexcept
{
    return { (int) *effectCoordXRaw[node], (int) *effectCoordYRaw[node] };
}

void ZelMultiEffectAudioProcessor::setParameterValue (const juce::String& parameterID, float value)
{
    // The ID must exist, since the store returns null for an unknown one.
    auto& parameter = *apvts.getParameter (parameterID);

    if (const auto normalised = parameter.convertTo0to1 (value); normalised != parameter.getValue())
        parameter.setValueNotifyingHost (normalised);
}

void ZelMultiEffectAudioProcessor::setEffectType (int slot, EffectType type)
{
    setParameterValue (nodeID (Stem::effectType, slot), (float) type);
    effectTypesChanged = true;
}

void ZelMultiEffectAudioProcessor::seyEffectmatrixProcessor (const RoutingMatrix& routing)
{
    // The flag follows the last pair, so that it doesn't announce a routing that is only half
    // written.
    forEachNodePair ([&] (int from, int to)
                     { setParameterValue (connectionID (EffectConnStr, from, to), (float) routing[from][to]); });
    reloadRouting();
}

void ZelMultiEffectAudioProcessor::raiseStructuralFlags() noexcept
{
    matrixChanged = true;
    effectTypesChanged = true;
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
#if JUCE_LINUX
    // Here the message thread is JUCE's own, and the parameter store starts a timer on it before it is fully built.
    const juce::MessageManagerLock keepTimersOut;
#endif

    return new ZelMultiEffectAudioProcessor (getInstalledPresetFile());
}
