/*
 * Runs the tests with JUCE's message manager alive throughout, after preparing the display that
 * JUCE will open.
 */
#include "tests/support/Display.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    prepareDisplay();

    const juce::ScopedJuceInitialiser_GUI messageThread;
    return RUN_ALL_TESTS();
}
