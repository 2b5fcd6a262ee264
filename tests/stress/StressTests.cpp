/*
 * Runs audio, automation, state restores and program changes on four threads while the main thread
 * opens, uses and closes the editor. Each slot gets a round with fresh threads. The explicit
 * checks are few: rendered audio must stay finite, and the rest is for a race detector or a crash
 * to show.
 */
#include "tests/support/EditorTest.h"

#include <thread>

namespace
{
/** Starts a thread that takes a number of steps. Without a limit it could keep the window rebuilding for ever. */
std::jthread repeat (int numSteps, int pauseMs, int seed, const std::function<void (juce::Random&)>& step)
{
    // Captures by value, because the std::function made from the caller's lambda is gone once this
    // returns. What that lambda itself refers to must outlive the thread. Each thread has its own
    // generator, so its choices repeat from run to run, though the interleaving does not.
    return std::jthread (
        [=]
        {
            juce::Random random (seed);

            for (int i = 0; i < numSteps; ++i)
            {
                step (random);
                juce::Thread::sleep (pauseMs);
            }
        });
}

using Stress = EditorTest;

/** Everything that a host and a user may do at once. It is meant for ThreadSanitizer to watch. */
TEST_F (Stress, AudioRunsWhileEveryOtherThreadIsBusy)
{
    processor.addPresetFromParameters ("Defaults");
    wireInSeries();
    processor.addPresetFromParameters ("Series");
    const auto seriesState = saveState();
    prepare();

    const auto automate = [this] (juce::Random& random)
    {
        const auto& parameters = processor.getParameters();

        for (int i = 0; i < 10; ++i)
            parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
    };

    const auto runAudio = [&] (juce::Random& random)
    {
        automate (random);
        // Lengths run from 1 to 600, so blocks are often shorter than 256. A NaN also fails here,
        // because peak turns it into infinity.
        EXPECT_TRUE (std::isfinite (peak (render (noise (1 + random.nextInt (600))))));
    };

    const auto restore = [&] (juce::Random& random) { restoreState (random.nextBool() ? seriesState : saveState()); };

    const auto selectProgram = [this] (juce::Random& random)
    {
        const auto program = random.nextInt (processor.getNumPrograms());
        processor.getProgramName (program);
        processor.setCurrentProgram (program);
    };

    for (int slot = firstSlot; slot <= lastSlot; ++slot)
    {
        // The pauses alone keep each thread going for 200 to 300 ms. The array is joined at the
        // end of the round, after close(), so the window can also vanish while the threads are
        // still busy.
        const std::jthread host[] = { repeat (200, 1, slot, runAudio), repeat (100, 2, -slot, automate),
                                      repeat (4, 60, slot, restore), repeat (6, 50, slot, selectProgram) };
        open();
        Mouse (canvas()).drag (portOf (inNode), centreOf (slot));
        Mouse (canvas()).drag (centreOf (slot), { 500, 150 });
        Mouse (strip()).drag ({ 30, 90 }, { 30, 70 });
        processor.setEffectType (slot, EffectType::filter);
        snapshot (*editor);

        Mouse (findButton (bar(), "Save")).click();
        pressKey (juce::KeyPress::returnKey);
        Mouse (findButton (bar(), "Delete")).click();
        pressKey (juce::KeyPress::returnKey);
        Mouse (findButton (bar(), "Reset All")).click();
        close();
    }
}
} // namespace
