#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

// Runs the registered benchmarks as the command line asks, with JUCE's message thread set up for
// the whole run.
int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI messageThread;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return EXIT_FAILURE;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
