/*
 * Checks MyLfo's output after a given number of samples, by waveform and offset. A cycle takes
 * 2048 samples here, so the sine is 1 after 512 of them, and an offset of half a cycle turns that
 * into -1.
 */
#include "dsp/MyLfo.h"

#include <gtest/gtest.h>

namespace
{
using Waveform = MyLfo::Waveform;

TEST (MyLfo, AdvancesThenReadsItsTable)
{
    // At this rate one sample is half a step of the 1024-point table.
    const std::tuple<Waveform, float, int, double> cases[] = {
        { Waveform::sine, 0.0f, 1, 0.00306794 },
        { Waveform::sine, 0.0f, 512, 1.0 },
        { Waveform::sine, 0.5f, 512, -1.0 },
        { Waveform::sine, -1.0f, 512, 1.0 },
        { Waveform::square, 0.0f, 1023, 1.0 },
        { Waveform::square, 0.0f, 1024, -1.0 },
        { Waveform::risingSaw, 0.0f, 1, -1.0 },
        { Waveform::risingSaw, -0.25f, 2, 0.5 + 1.0 / 512 },
        { Waveform::fallingSaw, 0.0f, 1, 1 - 1.0 / 1024 },
        { Waveform::fallingSaw, 0.0f, 2047, 1.0 / 1024 },
    };

    for (const auto& [waveform, offset, numSteps, expected] : cases)
    {
        MyLfo lfo;
        lfo.prepare (2048.0);
        lfo.setUp (1.0, waveform, offset);

        // Drops all but the last sample. The phase moves before each read, so even the first
        // sample is one step in.
        for (int i = 1; i < numSteps; ++i)
            lfo.get_nextSample();

        EXPECT_NEAR (lfo.get_nextSample(), expected, 1.0e-6) << (int) waveform << " after " << numSteps;
    }
}
} // namespace
