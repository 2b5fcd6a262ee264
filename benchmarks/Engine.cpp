/*
 * Times the audio path per stereo frame, for chains of the plug-in's slots and for three plain
 * JUCE effects. Both hand their processing as a callable to measureFrames, which owns the timed
 * loop and feeds every pass the same noise. A chain is given as a first slot and a count, so that
 * one function covers the empty graph, a single slot and the full series.
 */
#include "processor/PluginProcessor.h"

#include <benchmark/benchmark.h>

// Every figure is the time for one stereo frame, at 48 kHz in blocks of 256.
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;

template <typename Process>
void measureFrames (benchmark::State& state, Process process)
{
    juce::AudioBuffer<float> noise (2, blockSize), block (2, blockSize);
    juce::Random random (1);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            noise.setSample (channel, i, random.nextFloat() - 0.5f);

    // A pass counts as blockSize iterations, which makes the reported time that of a frame and not
    // of a block.
    while (state.KeepRunningBatch (blockSize))
    {
        // Processing happens in place, so without a new copy each pass would be fed the output of
        // the one before.
        block.makeCopyOf (noise, true);
        process (block);
        benchmark::DoNotOptimize (block.getSample (0, 0));
    }
}

/** What three of the effects cost in bare JUCE: the yardstick for the whole chain. */
void juceFloor (benchmark::State& state)
{
    const juce::dsp::ProcessSpec spec { sampleRate, blockSize, 2 };
    juce::Reverb reverb;
    juce::dsp::Chorus<float> chorus;
    juce::dsp::Phaser<float> phaser;

    reverb.setSampleRate (sampleRate);
    chorus.prepare (spec);
    phaser.prepare (spec);

    measureFrames (state,
                   [&] (juce::AudioBuffer<float>& buffer)
                   {
                       const juce::ScopedNoDenormals noDenormals;
                       juce::dsp::AudioBlock<float> block (buffer);

                       reverb.processStereo (block.getChannelPointer (0), block.getChannelPointer (1), blockSize);
                       chorus.process (juce::dsp::ProcessContextReplacing (block));
                       phaser.process (juce::dsp::ProcessContextReplacing (block));
                   });
}

/** A run of neighbouring slots in series, each with its default effect and settings. */
void chain (benchmark::State& state, int first, int count)
{
    ZelMultiEffectAudioProcessor processor ({});
    processor.setParameterValue (nodeID (Stem::pitchValue, (int) EffectType::pitchShifter), 0.5f);

    RoutingMatrix routing {};
    auto previous = inNode;

    // With first = 1 and count = 3 this links inNode to 1, 1 to 2 and 2 to 3, and the line after
    // the loop links 3 to outNode. With a count of 0, inNode leads straight to outNode.
    for (int slot = first; slot < first + count; ++slot)
        routing[std::exchange (previous, slot)][slot] = 1;

    routing[previous][outNode] = 1;
    processor.seyEffectmatrixProcessor (routing);
    processor.prepareToPlay (sampleRate, blockSize);

    juce::MidiBuffer midi;
    measureFrames (state, [&] (juce::AudioBuffer<float>& buffer) { processor.processBlock (buffer, midi); });
}

BENCHMARK_CAPTURE (chain, bare_graph, firstSlot, 0);
BENCHMARK_CAPTURE (chain, Reverb, 1, 1);
BENCHMARK_CAPTURE (chain, Delay, 2, 1);
BENCHMARK_CAPTURE (chain, Chorus, 3, 1);
BENCHMARK_CAPTURE (chain, Phasor, 4, 1);
BENCHMARK_CAPTURE (chain, Distortion, 5, 1);
BENCHMARK_CAPTURE (chain, Decimator, 6, 1);
BENCHMARK_CAPTURE (chain, Vibrato, 7, 1);
BENCHMARK_CAPTURE (chain, Tremola, 8, 1);
BENCHMARK_CAPTURE (chain, PitchShift, 9, 1);
BENCHMARK_CAPTURE (chain, CombFilter, 10, 1);
BENCHMARK_CAPTURE (chain, Filter, 11, 1);
// The last argument is a count. lastSlot can serve as one only while firstSlot is 1.
BENCHMARK_CAPTURE (chain, all_eleven, firstSlot, lastSlot);
BENCHMARK (juceFloor);
} // namespace
