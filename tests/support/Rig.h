#pragma once

#include "processor/PluginProcessor.h"
#include "tests/support/Signal.h"

#include <gtest/gtest.h>

/** An empty folder that is deleted with the object. */
struct TemporaryFolder
{
    TemporaryFolder();
    ~TemporaryFolder();

    juce::File operator/ (const juce::String& name) const { return folder.getChildFile (name); }

    const juce::File folder;
};

struct FakePlayHead final : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    juce::Optional<PositionInfo> position = PositionInfo();
};

using Settings = std::vector<std::pair<juce::String, float>>;
using Cables = std::vector<std::pair<int, int>>;

/** A processor with a preset file of its own, and the host's side of working with it. */
struct Rig
{
    /** Starts without a preset file, or with one of this text. */
    explicit Rig (const std::string& presetText = {});

    /** An instance that takes itself for a VST3, say, or for the Standalone. */
    static Rig wrappedAs (juce::AudioProcessor::WrapperType, const std::string& presetText = {});

    /** A second instance, with the other's preset file. */
    explicit Rig (juce::File sharedPresetFile);

    juce::RangedAudioParameter& parameter (const juce::String& id) const;

    /** Values are in the parameters' own units. */
    float get (const juce::String& id) const;
    void set (const juce::String& id, float value) const;
    void set (const Settings& settings) const;
    std::vector<float> getAll() const;
    void randomise (juce::Random& random) const;

    juce::MemoryBlock saveState();
    void restoreState (const juce::MemoryBlock& block);

    /** Replaces the routing with these cables, and takes all gains and the volume to unity. */
    void wire (const Cables& cables);
    void wireInSeries();

    /** Puts one effect between In and Out, and runs silence through it until the gains have settled. */
    void insert (EffectType type, const Settings& settings = {}, int slot = 1);

    void prepare (double sampleRate = testRate, int maximumBlockSize = 256);

    /** Processes the signal in blocks, preparing first if need be. */
    Signal render (Signal signal, int blockSize = 256);

    /** The output for a steady input of 1, once the ramps of one block have passed. */
    float getSteadyGain (int channel = 0);

    TemporaryFolder folder;
    juce::File presetFile = folder / "ZelMultiEffectPresets.json";
    FakePlayHead playHead;
    ZelMultiEffectAudioProcessor processor;
};

/** Counts the change messages of a broadcaster. */
class ChangeCounter final : private juce::ChangeListener
{
public:
    explicit ChangeCounter (juce::ChangeBroadcaster& b) : broadcaster (b) { broadcaster.addChangeListener (this); }
    ~ChangeCounter() override { broadcaster.removeChangeListener (this); }

    /** The messages since the last call. */
    int take()
    {
        broadcaster.dispatchPendingMessages();
        return std::exchange (count, 0);
    }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }

    juce::ChangeBroadcaster& broadcaster;
    int count = 0;
};

std::string readBytes (const juce::File& file);
void writeBytes (const juce::File& file, const std::string& bytes);

/** A saved state's block around any text. */
juce::MemoryBlock makeStateBlock (const std::string& text);

/** The names of the stored presets, joined by commas. */
juce::String listPresets (juce::AudioProcessor& processor);

/** The same, as the next instance finds them in a preset file. */
juce::String listFile (const juce::File& file);

void runMessageLoop (int milliseconds = 20);
