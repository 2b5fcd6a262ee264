/*
 * Checks the canvas's geometry, its gain captions and the levels of the filter plot by calling the
 * functions directly, without opening a window. Points and distances are whole pixels, so the
 * expected values are rounded.
 */
#include "editor/CanvasGeometry.h"
#include "editor/FilterPlot.h"
#include "tests/support/Ui.h"

namespace
{
TEST (CanvasGeometry, DistancesAreToTheNearestPointOfTheSegment)
{
    const juce::Line diagonal (0, 0, 100, 100);

    // The first point is 20 / sqrt (2) = 14.14 from the line. The second lies beyond its end, so
    // it is measured to (100, 100), and the third shows that a line without length works.
    EXPECT_EQ (getDistance ({ 60, 40 }, diagonal), 14);
    EXPECT_EQ (getDistance ({ 130, 140 }, diagonal), 50);
    EXPECT_EQ (getDistance ({ 3, 4 }, juce::Line (0, 0, 0, 0)), 5);
    EXPECT_EQ (getMidpoint ({ 10, 10, 5, 15 }), Point (8, 12));
}

TEST (CanvasGeometry, ACableLoopsWiderBackwardsAndKeepsItsGainClearOfTheLine)
{
    struct Case
    {
        Point destination, middle;
        int lift;
        float armLength;
    };

    // The cable runs from the middle of the right edge, here (370, 325), to the middle of the
    // destination's left edge. For a node at (700, 300) that is (700, 325), so the middle is (535,
    // 325).
    const Case cases[] = {
        { { 700, 300 }, { 535, 325 }, 20, 50.0f }, // to the right: a heading just above 1.57
        { { 600, 600 }, { 485, 475 }, 20, 50.0f }, // down and right
        { { 600, 0 }, { 485, 175 }, 0, 50.0f },    // up and right
        { { 300, 600 }, { 335, 475 }, 0, 65.57f }, // straight down
        { { 0, 0 }, { 185, 175 }, 20, 150.0f },    // up and left
    };

    for (const auto& [destination, middle, lift, armLength] : cases)
    {
        const CableLayout layout ({ 300, 300, 70, 50 }, effectData (70, 50) + destination);
        EXPECT_EQ (layout.middle, middle);
        EXPECT_EQ (layout.gainBox, Area (middle.x, middle.y - lift, 30, 20));
        EXPECT_NEAR (layout.armLength, armLength, 0.01f);
    }
}

TEST (CanvasGeometry, AGainHasNoTrailingZeros)
{
    for (const auto& [gain, text] :
         { std::pair { 0.95f, "0.95" }, { 0.99999994f, "1" }, { 0.5f, "0.5" }, { 0.059f, "0.059" }, { 0.01f, "0.01" } })
        EXPECT_EQ (formatGain (gain), text);
}

TEST (FilterPlot, HasTheLevelsOfAFourPoleResponse)
{
    using Mode = Filter::Mode;

    // The mode, the resonance, the frequency over the cutoff, and the level in dB.
    const std::tuple<Mode, double, double, double> cases[] = {
        { Mode::lowPass, 0.3, 0.001, -6.85 }, { Mode::lowPass, 0.2, 0.001, -5.11 },
        { Mode::lowPass, 0.3, 0.7, -3.6 },    { Mode::lowPass, 0.3, 1.0, -8.94 },
        { Mode::lowPass, 0.3, 2.0, -27.85 },  { Mode::highPass, 0.3, 0.5, -27.85 },
        { Mode::bandPass, 0.3, 2.0, -16.19 }, { Mode::none, 0.3, 1.0, -100.0 },
    };

    // The cutoff value 0.1 puts the cutoff at 2200 Hz. The high-pass at half of it mirrors the
    // low-pass at twice it, hence the same -27.85 dB.
    for (const auto& [mode, resonance, ratio, level] : cases)
        EXPECT_NEAR (getPlottedLevel ({ 0.1, resonance, mode }, 2200.0 * ratio), level, 0.02) << ratio;
}
} // namespace
