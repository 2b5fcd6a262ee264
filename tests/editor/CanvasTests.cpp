/*
 * Drives the canvas with a simulated mouse and checks what that does to parameters, routing,
 * pixels and the measured gain. Node 0 is In, 1 to 11 are the slots and 12 is Out. A test that
 * doesn't call wire() starts with one cable, from 0 to 12, at a gain of 0.95. Points are in pixels
 * of the canvas.
 */
#include "tests/support/EditorTest.h"

namespace
{
struct Canvas : EditorTest
{
    void drawCable (int from, int to) const { Mouse (canvas()).drag (portOf (from), centreOf (to)); }

    std::vector<Cable> cables() const { return listCables (processor.getRouting()); }

    const Point middleOfInToOut { 560, 75 };
};

TEST_F (Canvas, DrawnCablesAreHeardInTheNextBlock)
{
    set ({ { "GLOBALMIXVOLUME", 0.0f }, { "DELAYFEEDBACKDELAY2", 0.0f } });

    // No audio runs between the edits.
    drawCable (0, 2);
    drawCable (2, 12);

    EXPECT_EQ (cables(), (std::vector<Cable> { { 0, 2 }, { 0, 12 }, { 2, 12 } }));
    // The direct path counts 1 and the one through the delay 0.95 * 0.6 = 0.57. Both cables into
    // Out have a gain of 0.95 and the sum of the two is halved, which gives 0.74575.
    EXPECT_NEAR (getSteadyGain(), (1.0f + 0.95f * 0.6f) * 0.95f / 2.0f, 1.0e-5f);
}

TEST_F (Canvas, ACableThatClosesACycleOrEndsNowhereIsRefused)
{
    // 7 and 8 already feed each other and 3 leads to them, so a search for cycles that starts at 1
    // has to end although it meets a loop.
    wire ({ { 1, 2 }, { 2, 3 }, { 7, 8 }, { 8, 7 }, { 3, 7 } });
    const auto before = cables();

    drawCable (3, 1);
    drawCable (2, 1);
    drawCable (4, 4);

    // The pointer only passes 6 on its way. The node still glows when the pointer is over empty
    // canvas, yet letting go there must not connect it.
    Mouse mouse (canvas());
    mouse.moveTo (portOf (4)).press().moveTo (centreOf (6)).moveTo ({ 600, 150 });
    EXPECT_TRUE (glows (4) && glows (6));
    EXPECT_GT (pixelAt ({ 588, 150 }).getRed(), 200) << "the loose end";
    mouse.release();
    EXPECT_EQ (cables(), before);
    EXPECT_FALSE (glows (4) || glows (6));

    drawCable (1, 3);
    EXPECT_EQ (get ("EFFECTCONN1-3"), 1.0f) << "a shortcut is no cycle";
}

TEST_F (Canvas, ARightClickWithinNinePixelsOfACableOffersToDeleteIt)
{
    EXPECT_GT (getSteadyGain(), 0.5f);

    // The cable runs along y = 75, so 85 is ten pixels off and opens no menu, while 84 is nine off
    // and does.
    Mouse (canvas()).rightClick ({ 300, 85 });
    EXPECT_EQ (getModal(), nullptr);

    Mouse (canvas()).rightClick ({ 300, 84 });
    pressKey (juce::KeyPress::escapeKey);
    EXPECT_EQ (get ("EFFECTCONN0-12"), 1.0f);

    Mouse (canvas()).rightClick ({ 300, 84 });
    chooseMenuItem (1);
    EXPECT_TRUE (cables().empty());
    EXPECT_EQ (getSteadyGain(), 0.0f);
}

TEST_F (Canvas, DraggingACablesMiddleChangesItsGain)
{
    // Each drag starts from the gain that the last one left, and a pixel down takes off 0.01: 0.95
    // - 0.4 = 0.55. The second would end far below 0 and stops at 0.01, and the last would reach
    // 1.11 and stops at 1.
    const std::pair<int, float> cases[] = {
        { 40, 0.55f }, { 300, 0.01f }, { -20, 0.21f }, { -70, 0.91f }, { -20, 1.0f }
    };
    // At 0 dB the steady gain is the gain of the cable itself.
    set ("GLOBALMIXVOLUME", 0.0f);

    for (const auto& [pixelsDown, gain] : cases)
    {
        Mouse (canvas()).drag (middleOfInToOut, middleOfInToOut.translated (0, pixelsDown));
        EXPECT_NEAR (getSteadyGain(), gain, 1.0e-5f) << pixelsDown;
    }
}

TEST_F (Canvas, AGainBesideAPortIsDraggedWithoutDrawingACable)
{
    drawCable (2, 5);
    // Twenty pixels up would take 0.95 to 1.15, so the gain stops at 1.
    Mouse (canvas()).drag ({ 335, 300 }, { 343, 280 }); // from near the port of 3 onto 4
    EXPECT_FLOAT_EQ (get ("PAREFFECTCONNVOL2-5"), 1.0f);
    EXPECT_EQ (cables(), (std::vector<Cable> { { 0, 12 }, { 2, 5 } }));

    // Even a port right under a dot can start a cable.
    set ({ { "XCOORD3", 490.0f }, { "YCOORD3", 50.0f } });
    // The rest only means something if the port of 3 lies exactly on the dot of the default cable.
    ASSERT_EQ (portOf (3), middleOfInToOut);
    snapshot (canvas());
    drawCable (3, 4);
    EXPECT_EQ (get ("EFFECTCONN3-4"), 1.0f);
    EXPECT_FLOAT_EQ (get ("PAREFFECTCONNVOL0-12"), 0.95f);
}

TEST_F (Canvas, ANodeFollowsTheDragWithinTheCanvas)
{
    // The node centres itself on the pointer, wherever it was grabbed: (500, 150) less half of 70
    // by 50 gives (465, 125). The other two cases reach the corners of the 1100 by 410 canvas.
    const std::pair<Point, Point> cases[] = { { { 500, 150 }, { 465, 125 } },
                                              { { 10, 10 }, { 0, 0 } },
                                              { { 1065, 385 }, { 1030, 360 } } };

    for (const auto& [pointer, corner] : cases)
    {
        Mouse (canvas()).drag (centreOf (5).translated (17, 0), pointer);
        EXPECT_EQ (Point ((int) get ("XCOORD5"), (int) get ("YCOORD5")), corner);
    }

    // Each move goes one pixel beyond the far limit on one axis, as 1066 - 35 = 1031 and 386 - 25
    // = 361. The node then stays put on the other axis too.
    Mouse (canvas()).moveTo (centreOf (5)).press().moveTo ({ 1066, 200 }).moveTo ({ 200, 386 }).release();
    EXPECT_EQ (processor.getNodePosition (5), Point (1030, 360));
}

TEST_F (Canvas, ARightClickOnASlotChangesItsEffect)
{
    wire ({ { 0, 8 }, { 8, 12 } });
    set ("DELAYFEEDBACKDELAY8", 0.0f);
    // Runs audio with the old effect first, so that the gain at the end is that of a switch made
    // while playing.
    getSteadyGain();

    Mouse (canvas()).rightClick (centreOf (0));
    EXPECT_EQ (getModal(), nullptr);

    Mouse (canvas()).rightClick (centreOf (8));
    chooseMenuItem (2);
    EXPECT_EQ (get ("EFFECTTYPE8"), 2.0f);
    EXPECT_EQ (header (8)->getText(), "Delay");
    EXPECT_NEAR (getSteadyGain(), 0.6f, 1.0e-5f);
}

TEST_F (Canvas, APressedNodeAndItsPanelMarkEachOther)
{
    Mouse onCanvas (canvas());
    onCanvas.moveTo (centreOf (3)).press();
    EXPECT_EQ (header (3)->getFont().getHeight(), 18.0f);
    EXPECT_EQ (header (4)->getFont().getHeight(), 15.0f);
    onCanvas.release();
    EXPECT_EQ (header (3)->getFont().getHeight(), 15.0f);
    EXPECT_EQ (header (3)->findColour (juce::Label::textColourId), juce::Colour (0xffc291c2));

    // Both points lie in the column of slot 3, which starts at x = 200 in the strip.
    for (const auto knobOrBackground : { Point (230, 90), Point (205, 245) })
    {
        Mouse onStrip (strip());
        onStrip.moveTo (knobOrBackground).press();
        EXPECT_TRUE (glows (3));
        onStrip.release();
        EXPECT_FALSE (glows (3));
    }
}

TEST_F (Canvas, ShowsPansPlotsAndTheHoveredCablesDial)
{
    wire ({ { 0, 12 }, { 4, 6 } });
    set ("EFFECTPAN4", -1.0f);
    EXPECT_EQ (pixelAt (portOf (4).translated (13, -5)), juce::Colours::lightgreen);
    EXPECT_EQ (pixelAt (portOf (4).translated (13, 5)), juce::Colours::black);

    const auto bottomEdge = centreOf (4).translated (-20, 23);
    // The plot shows only while the slot runs a filter, so the same pixel goes dark with type 13,
    // which is no effect.
    set ({ { "FILTERTYPE4", 3.0f }, { "EFFECTTYPE4", 11.0f } });
    EXPECT_GT (pixelAt (bottomEdge).getGreen(), 190) << "the flat curve of NoFilter";
    set ("EFFECTTYPE4", 13.0f);
    EXPECT_LT (pixelAt (bottomEdge).getGreen(), 120);

    const Point topOfDial { 575, 50 };
    EXPECT_EQ (pixelAt (topOfDial), juce::Colours::black);
    Mouse (canvas()).moveTo (middleOfInToOut);
    EXPECT_GT (pixelAt (topOfDial).getGreen(), 250);
}

TEST_F (Canvas, DrawsCablesGainsArrowsAndCaptions)
{
    EXPECT_NEAR (pixelAt ({ 300, 75 }).getRed(), 246, 2) << "orange at the alpha of a gain of 0.95";
    EXPECT_EQ (pixelAt ({ 65, 75 }), juce::Colours::orange);
    EXPECT_EQ (pixelAt ({ 1038, 75 }), juce::Colours::orange);
    EXPECT_GT (getContrast (snapshot (canvas()), { 564, 57, 22, 14 }), 0.3f) << "the gain";

    set ("PAREFFECTCONNVOL0-12", 0.01f);
    // Even the lowest gain leaves some red, so a cable never fades out of sight.
    EXPECT_NEAR (pixelAt ({ 300, 75 }).getRed(), 76, 2);

    const auto name = Area (20, 10).withCentre (centreOf (8));
    EXPECT_GT (getContrast (snapshot (canvas()), name), 0.6f);
    set ("EFFECTTYPE8", 13.0f);
    EXPECT_LT (getContrast (snapshot (canvas()), name), 0.3f);
}

TEST_F (Canvas, RepaintsForPansFiltersAndStates)
{
    PaintProbe probe (canvas());

    const std::function<void()> changes[] = { [&] { set ("EFFECTPAN11", 0.5f); }, [&] { set ("FILTERQ1", 0.5f); },
                                              [&] { restoreState ({}); } };

    for (const auto& change : changes)
    {
        // Paints that are still pending must be over, or they would be taken for the answer to the
        // change.
        probe.settle();
        change();
        EXPECT_EQ (probe.awaitPaint(), canvas().getLocalBounds()) << "change " << &change - changes;
    }
}

TEST_F (Canvas, OpeningTheWindowMakesAnAutomatedRoutingHeard)
{
    // Lets the default routing be heard first, so that the silence at the end comes from the
    // change.
    getSteadyGain();
    set ("EFFECTCONN0-12", 0.0f);
    open();
    EXPECT_EQ (getSteadyGain(), 0.0f);
}
} // namespace
