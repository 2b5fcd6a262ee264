/*
 * Plays the host for one processor: it writes the preset file, constructs the processor, and then
 * sets parameters, routes cables, renders audio and moves state in and out. Parameters pass
 * through parameter(), which converts nothing, while get and set translate between a parameter's
 * own units and the 0 to 1 that JUCE stores. The free functions below build state blocks, list
 * presets and run the message loop.
 */
#include "tests/support/Rig.h"

TemporaryFolder::TemporaryFolder()
    : folder (
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("zel-" + juce::Uuid().toString()))
{
    EXPECT_TRUE (folder.createDirectory());
}

TemporaryFolder::~TemporaryFolder()
{
    folder.deleteRecursively();
}

namespace
{
// Called while the processor's argument is evaluated, so the file is on disk before the
// constructor looks for it. An empty text leaves no file at all.
juce::File withText (const juce::File& file, const std::string& text)
{
    if (! text.empty())
        writeBytes (file, text);

    return file;
}
} // namespace

// Relies on the order of the members: folder, presetFile and playHead must be declared before
// processor, which uses them.
Rig::Rig (const std::string& presetText) : processor (withText (presetFile, presetText))
{
    processor.setPlayHead (&playHead);
}

Rig::Rig (juce::File sharedPresetFile) : presetFile (std::move (sharedPresetFile)), processor (presetFile)
{
    processor.setPlayHead (&playHead);
}

Rig Rig::wrappedAs (juce::AudioProcessor::WrapperType type, const std::string& presetText)
{
    juce::AudioProcessor::setTypeOfNextNewPlugin (type);
    // JUCE reads the type in the AudioProcessor constructor, so it must stay set until the Rig is
    // built and be cleared after that. The Rig is constructed directly in the caller's variable,
    // so the pointer to its play head stays valid.
    const juce::ScopeGuard reset { [] {
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    } };
    return Rig (presetText);
}

juce::RangedAudioParameter& Rig::parameter (const juce::String& id) const
{
    if (auto* found = processor.apvts.getParameter (id))
        return *found;

    // A misspelt id ends the test here instead of passing a null on.
    throw std::invalid_argument ("no parameter " + id.toStdString());
}

float Rig::get (const juce::String& id) const
{
    return parameter (id).convertFrom0to1 (parameter (id).getValue());
}

void Rig::set (const juce::String& id, float value) const
{
    parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
}

void Rig::set (const Settings& settings) const
{
    for (const auto& [id, value] : settings)
        set (id, value);
}

std::vector<float> Rig::getAll() const
{
    std::vector<float> values;

    // Looks each parameter up by its name, which works only as long as names and ids are the same.
    for (const auto* p : processor.getParameters())
        values.push_back (get (p->getName (100)));

    return values;
}

void Rig::randomise (juce::Random& random) const
{
    for (auto* p : processor.getParameters())
        p->setValueNotifyingHost (random.nextFloat());
}

juce::MemoryBlock Rig::saveState()
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

void Rig::restoreState (const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), (int) block.getSize());
}

// Cables that are not listed get 0 in the matrix, but keep their gain parameters. Node numbers are
// used as indices unchecked. The gains are set before the routing is handed over.
void Rig::wire (const Cables& cables)
{
    RoutingMatrix routing {};

    for (const auto& [from, to] : cables)
    {
        routing[from][to] = 1;
        set (connectionID (EffectConnVolStr, from, to), 1.0f);
    }

    set ("GLOBALMIXVOLUME", 0.0f);
    processor.seyEffectmatrixProcessor (routing);
}

void Rig::wireInSeries()
{
    // Links each node to the next, 0 to 1, 1 to 2 and so on up to Out.
    Cables series;

    for (int node = inNode; node < outNode; ++node)
        series.emplace_back (node, node + 1);

    wire (series);
}

void Rig::insert (EffectType type, const Settings& settings, int slot)
{
    processor.setEffectType (slot, type);
    set (settings);
    wire ({ { 0, slot }, { slot, 12 } });
    render (constant (seconds (1.0), 0.0f));
}

void Rig::prepare (double sampleRate, int maximumBlockSize)
{
    // prepareToPlay alone would leave getSampleRate() at 0, and render would then prepare again
    // with the default rate.
    processor.setRateAndBufferSizeDetails (sampleRate, maximumBlockSize);
    processor.prepareToPlay (sampleRate, maximumBlockSize);
}

Signal Rig::render (Signal signal, int blockSize)
{
    if (processor.getSampleRate() == 0.0)
        prepare();

    juce::MidiBuffer midi;

    for (int start = 0; start < signal.getNumSamples(); start += blockSize)
    {
        // Refers to the samples of signal, so processBlock changes them in place. The last block
        // may be short: 600 samples are processed as 256, 256 and 88.
        Signal block (signal.getArrayOfWritePointers(), signal.getNumChannels(), start,
                      std::min (blockSize, signal.getNumSamples() - start));
        processor.processBlock (block, midi);
    }

    return signal;
}

float Rig::getSteadyGain (int channel)
{
    // 512 samples make two blocks. Gains ramp in the first, and the sample read is the last of the
    // second.
    return lastSample (render (constant (512, 1.0f)), channel);
}

std::string readBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return { block.begin(), block.end() };
}

void writeBytes (const juce::File& file, const std::string& bytes)
{
    EXPECT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
}

juce::MemoryBlock makeStateBlock (const std::string& text)
{
    juce::MemoryOutputStream stream;
    stream.writeInt (0x21324356);
    stream.writeInt ((int) text.size());
    // The length leaves out the terminator, but the terminator is written: 17 characters give 4 +
    // 4 + 18 = 26 bytes.
    stream.write (text.c_str(), text.size() + 1);
    return stream.getMemoryBlock();
}

juce::String listPresets (juce::AudioProcessor& processor)
{
    juce::StringArray names;

    // Starts at 1 to skip Init, so a processor without presets gives an empty string.
    for (int program = 1; program < processor.getNumPrograms(); ++program)
        names.add (processor.getProgramName (program));

    return names.joinIntoString (",");
}

juce::String listFile (const juce::File& file)
{
    Rig nextInstance (file);
    return listPresets (nextInstance.processor);
}

void runMessageLoop (int milliseconds)
{
    auto& messages = *juce::MessageManager::getInstance();
    messages.runDispatchLoopUntil (milliseconds);

    // However slow the machine, everything posted so far gets delivered.
    auto delivered = false;
    // Queued behind the messages already posted, so its arrival shows that they are done. It
    // writes to a local variable, so the function must not return before it has run.
    juce::MessageManager::callAsync ([&] { delivered = true; });

    while (! delivered)
        messages.runDispatchLoopUntil (1);
}
