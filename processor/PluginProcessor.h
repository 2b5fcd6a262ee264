#pragma once

#include "dsp/DistortionShaper.h"
#include "dsp/EffectRingBuffer.h"
#include "dsp/Filter.h"
#include "dsp/LevelMeter.h"
#include "dsp/MyLfo.h"
#include "dsp/PitchShiftTaps.h"
#include "processor/EffectRegistry.h"
#include "processor/PresetStore.h"
#include "processor/SavedPresetNo.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

/** The plug-in: a graph of eleven effect slots between In and Out, in which every setting is a host parameter.

    The members that the host sees are defined in processor/, those of the audio thread in engine/.
*/
class ZelMultiEffectAudioProcessor final : public juce::AudioProcessor, private juce::AudioProcessorParameter::Listener
{
public:
    explicit ZelMultiEffectAudioProcessor (const juce::File& presetFile);

    //==============================================================================
    const juce::String getName() const override { return JucePlugin_Name; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override; // defined with the window, in editor/

    void prepareToPlay (double newSampleRate, int maximumBlockSize) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock, AudioProcessor::processBlockBypassed;

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    //==============================================================================
    /** Program 0 is "Init", which changes nothing; the stored presets are programs 1 and up. */
    int getNumPrograms() override { return getNumPresets() + 1; }
    int getCurrentProgram() override;
    void setCurrentProgram (int program) override;
    const juce::String getProgramName (int program) override;
    void changeProgramName (int, const juce::String&) override {}

    int getNumPresets() const { return presets.size(); }

    /** Stores the current values as the last preset. A failure names the preset file. */
    juce::Result addPresetFromParameters (const juce::String& name);

    /** Erases a stored preset by its program number. A failed write names the preset file. */
    juce::Result deletePreset (int program);

    /** Gives every parameter that presets cover its default. */
    void resetAllParameters();

    //==============================================================================
    /** The current value of one of a slot's parameters, in its own units. */
    float getSlotValue (Stem stem, int slot) const noexcept { return *slotRaw[(int) stem][slot]; }

    /** What the parameters say. The engine follows a type or the routing only when its flag has been raised. */
    EffectType getEffectType (int node) const noexcept;
    RoutingMatrix getRouting() const noexcept;
    float getConnectionGain (int source, int destination) const noexcept
    {
        return *effectConnVolRaw[source][destination];
    }
    juce::Point<int> getNodePosition (int node) const noexcept;

    /** Sets a parameter, in its own units, and tells the host, unless it holds that value already. */
    void setParameterValue (const juce::String& parameterID, float value);

    /** These set the parameters and hand the change to the next audio block. */
    void setEffectType (int slot, EffectType type);
    void seyEffectmatrixProcessor (const RoutingMatrix& routing);

    /** Makes the next audio block take the routing that the parameters hold, even if automation put it there. */
    void reloadRouting() noexcept { matrixChanged = true; }

    /** The level of a node's output, in decibels. */
    float getLevel (int node, int channel) const noexcept { return levelMeters[node][channel].getCurrentValue(); }

    Filter::Settings getFilterSettings (int node) const noexcept { return filters[node][0].getSettings(); }

    //==============================================================================
    /** The registry's processing members. Only the graph walk calls them. */
    void processBlockIn (int) {}
    void processBlockReverb (int node);
    void processBlockDleay (int node);
    void processBlockChorus (int node);
    void processBlockPhaser (int node);
    void processBlockDistortion (int node);
    void processBlockDecimator (int node);
    void processBlockVibrato (int node);
    void processBlockTremolo (int node);
    void processBlockPitchShifter (int node);
    void processBlockCombFilter (int node);
    void processBlockFilter (int node);
    void processBlockOut (int) {}

    //==============================================================================
    juce::AudioProcessorValueTreeState apvts;
    SavedPresetNo savedPresetNoCache;

    juce::ChangeBroadcaster stateChangedBroadcaster;  // after a program selection, a state block or a reset
    juce::ChangeBroadcaster filterChangedBroadcaster; // after a change of a filter's type, cutoff or resonance

private:
    using RawValue = const std::atomic<float>*;
    using DelayLine = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear>;

    /** What a node runs. */
    struct EffectsProcess
    {
        EffectType type;
        EffectProcessData::ProcessFunction processFunction;
    };

    /** The connections into a node that the walk will deliver, and how many of them are still to arrive. */
    struct EffectCount
    {
        int inputs = 0, remaining = 0;
    };

    struct DelayState
    {
        float delayTime = 0.0f; // in seconds, gliding towards its target
        float lastOutput[numGraphChannels] {};
    };

    /** The parameters that drive an LFO. */
    struct LfoControls
    {
        struct Sync
        {
            Stem toggle, division;
        };

        Stem rate, wave;
        std::optional<Sync> sync = std::nullopt;
        std::optional<Stem> offset = std::nullopt;
    };

    struct FilterParameters
    {
        juce::RangedAudioParameter *type = nullptr, *cutoff = nullptr, *resonance = nullptr;
    };

    //==============================================================================
    void findRawValues();
    void raiseStructuralFlags() noexcept;
    void replaceStaleQueuedValues();

    void listenToFilterParameters();
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int, bool) override {}
    void tuneFilter (int slot, float cutoffHz, float resonance) noexcept;

    void prepareSlot (int slot, const juce::dsp::ProcessSpec&);
    void clearEffect (int node);

    void followTransport();
    void processSlice (juce::AudioBuffer<float>&);
    void mixOutput (juce::AudioBuffer<float>&);
    void updateMeters();

    void refreshEffectTypes();
    void refreshRouting();
    void calculaeOnlineEffect (int source);
    void callEfectGraph (int source);
    void runNode (int node);
    void applyPan (int slot);

    bool isOn (Stem toggle, int slot) const noexcept { return getSlotValue (toggle, slot) != 0.0f; }
    int getSlotInt (Stem stem, int slot) const noexcept { return (int) getSlotValue (stem, slot); }
    std::array<MyLfo*, 4> getLfos (int slot) noexcept;
    void setUpLfo (MyLfo&, const LfoControls&, int slot) const noexcept;

    //==============================================================================
    // Filled by the constructor, then read by any thread.
    PerNode<RawValue> slotRaw[numStems] {};
    PerNode<RawValue> effectTypeRaw {}, effectCoordXRaw {}, effectCoordYRaw {};
    PerConnection<RawValue> effectConnRaw {}, effectConnVolRaw {};
    RawValue globalDryWetRaw = nullptr, globalMixVolumeRaw = nullptr;
    PerNode<FilterParameters> filterParameters;

    // Shared between threads.
    PresetStore presets;
    const int numPresetsAtStart = presets.size();
    std::atomic<int> currentProgram { 0 };
    std::atomic<bool> matrixChanged { true }, effectTypesChanged { true };
    std::atomic<bool> programValuesQueued { false }, queuedValuesStale { false }; // see replaceStaleQueuedValues()
    PerNode<LevelMeter[numGraphChannels]> levelMeters;
    PerNode<Filter[numGraphChannels]> filters;

    // The audio thread's: the block,
    double sampleRate = 0.0, bpm = 120.0;
    int maxSliceLength = 0; // 0 until prepared
    int numSamples = 0, numChannels = numGraphChannels;
    bool wasPlaying = false;
    float prevDryWet = 0.0f, prevMasterGain = 0.0f;

    // the graph,
    RoutingMatrix matrix {};
    PerNode<EffectsProcess> effectsProcess {};
    PerNode<EffectCount> effectCounts;
    PerNode<juce::AudioBuffer<float>> effectBuffers;
    PerConnection<float> prevGain {};
    PerNode<juce::dsp::Panner<float>> panners;
    PerNode<float> prevPan {};

    // and the effects. A slot keeps the state of all of them, whichever it runs.
    PerNode<juce::Reverb> reverbs;
    PerNode<std::unique_ptr<DelayLine>> delayLines;
    PerNode<DelayState> delayStates;
    PerNode<juce::dsp::Chorus<float>> choruses;
    PerNode<juce::dsp::Phaser<float>> phasers;
    PerNode<DistortionShaper> distortionShapers;
    PerNode<Filter[numGraphChannels]> distortionFilters, decimatorFilters;
    PerNode<PitchShiftTaps> pitchShiftTaps;
    PerNode<EffectRingBuffer> pitchRings, combRings, vibratoRings;
    PerNode<MyLfo> filterLfos, tremoloLfos, vibratoLfos, combFilterLfos;
    PerNode<float> prevFilterLfoDepth {};
    PerNode<juce::SmoothedValue<float>> chorusDelaySmoothers, combDelaySmoothers;
    PerNode<juce::SmoothedValue<float>> distortionDriveSmoothers, distortionThresholdSmoothers,
        distortionCutoffSmoothers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZelMultiEffectAudioProcessor)
};
