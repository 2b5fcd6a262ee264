/*
 * Checks that writes and reads of the ring buffer wrap at both ends.
 */
#include "dsp/EffectRingBuffer.h"
#include "tests/support/Signal.h"

#include <gtest/gtest.h>

namespace
{
TEST (EffectRingBuffer, ReadsAcrossBothEnds)
{
    EffectRingBuffer ring;
    ring.resize (1000);
    ring.write (constant (600, 0.0f), 2);
    // The first block ends at place 600, so sample i lands at (i + 600) % 1000, which is also its
    // value. Reading at -0.5 blends places 999 and 0 into 499.5.
    EXPECT_EQ (ring.write (generate (1000, [] (int i) { return (i + 600) % 1000; }), 2), 600);

    // Each place now holds its own index.
    const std::pair<float, float> cases[] = { { 0.0f, 0.0f },    { 10.25f, 10.25f }, { -1.0f, 999.0f },
                                              { -0.5f, 499.5f }, { -1.0e-6f, 0.0f }, { 1000.0f, 0.0f },
                                              { 1002.5f, 2.5f }, { -100.0f, 900.0f } };

    for (const auto& [position, expected] : cases)
        EXPECT_EQ (ring.read (1, ring.locate (position)), expected) << position;
}
} // namespace
