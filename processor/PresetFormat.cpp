/*
 * Turns a list of presets into JSON text and back. Each program becomes an object with its name
 * and one property per preset key, and the objects stand in order in an array under the root.
 * Decoding insists only on that array: an entry that lacks values, or is no object at all, still
 * yields a program.
 */
#include "processor/PresetFormat.h"

#include "processor/ParameterTable.h"
#include "processor/UntrustedText.h"

namespace
{
constexpr auto presetsKey = "Presets";
constexpr auto nameKey = "PresetName";

/** JUCE writes a character beyond U+FFFF as a pair of UTF-16 escapes, but reads the pair back as two characters. */
juce::String joinSurrogatePairs (const juce::String& text)
{
    const auto isSurrogate = [] (juce::juce_wchar c, juce::juce_wchar first)
    { return c >= first && c < first + 0x400; };
    constexpr juce::juce_wchar firstHigh = 0xd800, firstLow = 0xdc00;
    std::vector<juce::juce_wchar> joined;

    for (const auto c : text)
    {
        // For example, d83d and de00 give 0x10000 + (0x3d << 10) + 0x200 = 0x1f600. A surrogate
        // without its partner is kept as it is.
        if (isSurrogate (c, firstLow) && ! joined.empty() && isSurrogate (joined.back(), firstHigh))
            joined.back() = 0x10000 + ((joined.back() - firstHigh) << 10) + (c - firstLow);
        else
            joined.push_back (c);
    }

    // The UTF-32 pointer reads up to a zero, which also gives empty text something to point at.
    joined.push_back (0);
    return juce::CharPointer_UTF32 (joined.data());
}

juce::var toVar (const ZelProgram& program)
{
    const juce::DynamicObject::Ptr object (new juce::DynamicObject());
    object->setProperty (nameKey, program.name);
    forEachPresetKey (program, [&] (const juce::String& key, auto value) { object->setProperty (key, value); });
    return object.get();
}

ZelProgram fromVar (const juce::var& object)
{
    return createProgram (joinSurrogatePairs (object[nameKey].toString()),
                          [&] (const juce::String& key)
                          {
                              // A missing property converts to 0, which is finite and so is kept.
                              const auto value = (double) object[juce::Identifier (key)];
                              return std::isfinite (value) ? value : getParameterDefault (key);
                          });
}
} // namespace

juce::MemoryBlock encodePresets (const std::vector<ZelProgram>& programs)
{
    juce::Array<juce::var> presets;

    for (const auto& program : programs)
        presets.add (toVar (program));

    const juce::DynamicObject::Ptr root (new juce::DynamicObject());
    root->setProperty (presetsKey, presets);

    const auto text = juce::JSON::toString (root.get());
    // The size leaves out the closing NUL, hence the 1: the text "{}" would take 3 bytes.
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() + 1 };
}

std::optional<std::vector<ZelProgram>> decodePresets (const juce::MemoryBlock& bytes)
{
    const auto root = parseUntrustedJson (bytes.getData(), bytes.getSize());
    const auto* presets = root[presetsKey].getArray();

    // An empty array is a valid file without presets. PresetStore relies on the difference, as it
    // backs up non-empty bytes that give nothing here.
    if (presets == nullptr)
        return std::nullopt;

    std::vector<ZelProgram> programs;

    for (const auto& preset : *presets)
        programs.push_back (fromVar (preset));

    return programs;
}
