/*
 * Measures what the plug-in's window costs, once for building and destroying it and once for
 * painting it into an image. Both benchmarks create their processor before the timed loop, so that
 * only the editor's work is counted.
 */
#include "processor/PluginProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
std::unique_ptr<juce::AudioProcessorEditor> open (ZelMultiEffectAudioProcessor& processor)
{
    return std::unique_ptr<juce::AudioProcessorEditor> (processor.createEditor());
}

/** Builds all components, and takes them down again. */
void openWindow (benchmark::State& state)
{
    ZelMultiEffectAudioProcessor processor ({});

    while (state.KeepRunning())
        benchmark::DoNotOptimize (open (processor));
}

/** Paints the whole window, with all slots in series on the canvas. */
void paintWindow (benchmark::State& state)
{
    ZelMultiEffectAudioProcessor processor ({});
    RoutingMatrix routing {};

    for (int node = inNode; node < outNode; ++node)
        routing[node][node + 1] = 1;

    // The routing is set before the editor opens, so that the window has the cables to paint from
    // the first pass.
    processor.seyEffectmatrixProcessor (routing);

    const auto editor = open (processor);
    const juce::Image image (juce::Image::RGB, editor->getWidth(), editor->getHeight(), false);

    while (state.KeepRunning())
    {
        juce::Graphics g (image);
        editor->paintEntireComponent (g, true);
    }
}

BENCHMARK (openWindow)->Unit (benchmark::kMillisecond);
BENCHMARK (paintWindow)->Unit (benchmark::kMillisecond);
} // namespace
