#include "processor/ParameterTable.h"
#include "processor/PluginProcessor.h"
#include "processor/UntrustedText.h"

namespace
{
// The names under which the parameter store keeps a parameter in its tree.
constexpr auto parameterTag = "PARAM";
constexpr auto idKey = "id";
constexpr auto valueKey = "value";

/** Reads the block that AudioProcessor::copyXmlToBinary writes: a magic number, the text's length and the text. */
std::unique_ptr<juce::XmlElement> parseStateBlock (const void* data, int sizeInBytes)
{
    constexpr juce::uint32 magic = 0x21324356;
    constexpr int headerSize = 8;

    if (sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (data) != magic)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    const auto length =
        std::min ((int) juce::ByteOrder::littleEndianInt (bytes + sizeof (magic)), sizeInBytes - headerSize);
    return length > 0 ? parseUntrustedXml (bytes + headerSize, (size_t) length) : nullptr;
}

/** The stored value brought into the parameter's range, or the default if there is no finite one. */
float getSoundValue (const juce::RangedAudioParameter& parameter, const juce::XmlElement* stored)
{
    const auto defaultValue = getParameterDefault (parameter.paramID);
    const auto value = stored != nullptr ? stored->getDoubleAttribute (valueKey, defaultValue) : defaultValue;
    const auto& range = parameter.getNormalisableRange();

    return range.snapToLegalValue (std::isfinite (value) ? (float) std::clamp<double> (value, range.start, range.end)
                                                         : defaultValue);
}

/** A state tree with the root of the given state, and a sound value for every parameter. */
juce::ValueTree createSoundTree (const juce::XmlElement& state, const juce::AudioProcessorValueTreeState& store)
{
    std::map<juce::String, const juce::XmlElement*> storedByID; // sorted as the store sorts its own tree

    for (const auto* parameter : store.processor.getParameters())
        storedByID[dynamic_cast<const juce::RangedAudioParameter&> (*parameter).paramID] = nullptr;

    for (const auto* child : state.getChildIterator())
        if (const auto entry = storedByID.find (child->getStringAttribute (idKey)); entry != storedByID.end())
            entry->second = child;

    juce::ValueTree tree (state.getTagName());

    for (int i = 0; i < state.getNumAttributes(); ++i)
        tree.setProperty (state.getAttributeName (i), state.getAttributeValue (i), nullptr);

    for (const auto& [id, stored] : storedByID)
        tree.appendChild (
            { parameterTag, { { idKey, id }, { valueKey, getSoundValue (*store.getParameter (id), stored) } } },
            nullptr);

    return tree;
}
} // namespace

void ZelMultiEffectAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    const auto state = apvts.copyState().createXml();
    savedPresetNoCache.saveTo (*state);
    copyXmlToBinary (*state, destination);
}

void ZelMultiEffectAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (const auto state = parseStateBlock (data, sizeInBytes);
        state != nullptr && state->getTagName().equalsIgnoreCase (getName()))
    {
        apvts.replaceState (createSoundTree (*state, apvts));
        savedPresetNoCache.restoreFrom (*state);

        // The store skips a toggle that the host left at a fraction, if that rounds to the restored value.
        for (auto* parameter : getParameters())
            if (const auto* toggle = dynamic_cast<juce::AudioParameterBool*> (parameter))
                setParameterValue (toggle->paramID, toggle->get() ? 1.0f : 0.0f);

        if (programValuesQueued)
            queuedValuesStale = true;

        raiseStructuralFlags();
    }

    stateChangedBroadcaster.sendChangeMessage();
}

/** Starts every block. JUCE's VST3 client queues the values of a program selected off the message thread until the end
    of the next block, and ignores those of a restore. After one and then the other, it would undo the restore.
*/
void ZelMultiEffectAudioProcessor::replaceStaleQueuedValues()
{
    programValuesQueued = false;

    if (queuedValuesStale.exchange (false))
        for (auto* parameter : getParameters())
            parameter->sendValueChangedMessageToListeners (parameter->getValue());
}
