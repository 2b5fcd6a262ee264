/*
 * Tests how signals travel from the input, node 0, through the slots to the output, node 12. With
 * slots that change nothing, the level of a steady 1 shows the gains of cables, dry/wet and
 * volume, and how they are averaged and ramped. Other tests cover panning, when edits take effect,
 * and the level meters. Most of them let the gains settle before they change something, because
 * new gains fade in over a block.
 */
#include "tests/support/Rig.h"

namespace
{
/** Every slot passes its input on, so that only the graph is heard. */
struct Graph : testing::Test, Rig
{
    Graph()
    {
        for (int slot = 1; slot <= 11; ++slot)
            processor.setEffectType (slot, slot % 3 == 0   ? EffectType::none
                                           : slot % 3 == 1 ? EffectType::in
                                                           : EffectType::out);
    }

    Signal renderBlockOfOnes() { return render (constant (256, 1.0f)); }
};

TEST_F (Graph, ByDefaultInFadesInToOut)
{
    // The connection, the dry/wet and the volume all ramp up from 0.
    EXPECT_NEAR (renderBlockOfOnes().getSample (0, 128), (0.475f * 0.5f + 0.5f) * 0.70795f / 2.0f, 1.0e-5f);
    EXPECT_NEAR (renderBlockOfOnes().getSample (1, 0), 0.95f * 0.70795f, 1.0e-5f);
}

TEST_F (Graph, ANodeAveragesItsReachableInputsAndACycleIsSilent)
{
    // Two cables have half gain, so that the averages differ. In "diamond", node 3 gets (0.5 + 1)
    // / 2 = 0.75 and the output (0.75 + 0.5) / 2 = 0.625. An input that In cannot reach is left
    // out of the average, but a reachable node in a cycle counts as silence: (0 + 1) / 2 = 0.5.
    const std::tuple<const char*, Cables, float> cases[] = {
        { "series", { { 0, 9 }, { 9, 2 }, { 2, 1 }, { 1, 12 } }, 0.5f },
        { "parallel", { { 0, 1 }, { 1, 12 }, { 0, 12 } }, 0.75f },
        { "diamond", { { 0, 1 }, { 0, 2 }, { 1, 3 }, { 2, 3 }, { 3, 12 }, { 1, 12 } }, 0.625f },
        { "an unreachable input", { { 0, 12 }, { 1, 12 } }, 1.0f },
        { "a dead end", { { 0, 12 }, { 0, 1 } }, 1.0f },
        { "no path", { { 0, 1 }, { 2, 12 } }, 0.0f },
        { "a cycle", { { 0, 1 }, { 1, 2 }, { 2, 1 }, { 2, 12 } }, 0.0f },
        { "a self-connection", { { 0, 1 }, { 1, 1 }, { 1, 12 } }, 0.0f },
        { "a cycle beside a path", { { 0, 1 }, { 1, 1 }, { 1, 12 }, { 0, 12 } }, 0.5f },
        { "a cycle through In", { { 0, 1 }, { 1, 0 }, { 1, 12 } }, 0.0f },
    };

    for (const auto& [name, cables, gain] : cases)
    {
        wire (cables);
        set ("PAREFFECTCONNVOL1-12", 0.5f);
        set ("PAREFFECTCONNVOL1-3", 0.5f);
        EXPECT_NEAR (getSteadyGain(), gain, 1.0e-6f) << name;
    }
}

TEST_F (Graph, GainsDryWetAndVolumeRampOverOneBlock)
{
    // The changes add up, so the order of the rows matters: the cable gives 0.2, the dry/wet 0.25
    // * 0.2 + 0.75 = 0.8, and -20 dB a tenth of that.
    const std::tuple<const char*, float, float> cases[] = { { "PAREFFECTCONNVOL0-12", 0.2f, 0.2f },
                                                            { "GLOBALDRYWET", 0.25f, 0.8f },
                                                            { "GLOBALMIXVOLUME", -20.0f, 0.08f } };

    wire ({ { 0, 12 } });
    auto before = getSteadyGain();

    for (const auto& [id, value, after] : cases)
    {
        set (id, value);
        // The ramp starts from the old gain at sample 0 and would reach the new one at sample 256,
        // the first of the next block.
        const auto ramp =
            generate (256, [&, end = after] (int i) { return juce::jmap ((float) i / 256.0f, before, end); });
        EXPECT_LT (maxDifference (renderBlockOfOnes(), ramp), 1.0e-5f) << id;
        before = after;
    }
}

TEST_F (Graph, TheWetAndTheDryPathKeepTheChannelsApart)
{
    wireInSeries();

    for (const auto dryWet : { 1.0f, 0.0f })
    {
        set ("GLOBALDRYWET", dryWet);
        EXPECT_LT (maxDifference (render (noise (512)), noise (512), 256), 1.0e-5f) << dryWet;
    }
}

TEST_F (Graph, APanGlidesForOneBlockAndThenJumps)
{
    prepare (2.0 * testRate);
    wire ({ { 0, 1 }, { 1, 12 } });
    getSteadyGain();

    set ("EFFECTPAN1", 0.75f);
    // The glide is laid out over 4800 samples, 50 ms at 96 kHz, but one block covers only 256 of
    // them and ends near 0.96. The next block starts at the target of 0.25.
    EXPECT_NEAR (lastSample (renderBlockOfOnes()), 1.0f - 0.75f * 256.0f / 4800.0f, 1.0e-4f);

    const auto next = renderBlockOfOnes();
    EXPECT_NEAR (next.getSample (0, 0), 0.25f, 1.0e-6f);
    EXPECT_FLOAT_EQ (next.getSample (1, 0), 1.0f);

    set ("EFFECTPAN1", 0.0f);
    EXPECT_NEAR (lastSample (renderBlockOfOnes()), 0.25f + 0.75f * 256.0f / 4800.0f, 1.0e-4f);
    EXPECT_FLOAT_EQ (renderBlockOfOnes().getSample (0, 0), 1.0f);
}

TEST_F (Graph, EveryRoutingEditCountsThoughNoAudioRuns)
{
    wire ({ { 0, 1 } });
    wire ({ { 0, 2 }, { 2, 12 } });

    EXPECT_EQ (get ("EFFECTCONN0-1"), 0.0f);
    EXPECT_EQ (get ("EFFECTCONN2-12"), 1.0f);
    EXPECT_FLOAT_EQ (getSteadyGain(), 1.0f);
}

TEST_F (Graph, AutomatedTypesAndConnectionsWaitForTheNextEdit)
{
    wire ({ { 0, 1 }, { 1, 12 } });
    getSteadyGain();

    // A type of 2.99 counts as 2, the delay. Neither it nor the new cable is heard yet.
    set ({ { "EFFECTTYPE1", 2.99f }, { "EFFECTCONN0-12", 1.0f }, { "PAREFFECTCONNVOL0-12", 1.0f } });
    EXPECT_FLOAT_EQ (getSteadyGain(), 1.0f);

    // Without feedback the delay's echoes are silent, which leaves its dry share of 0.6.
    set ("DELAYFEEDBACKDELAY1", 0.0f);
    // Editing slot 2 also brings in the waiting type of slot 1, but not the cable. That comes with
    // the routing below: (0.6 + 1) / 2 = 0.8.
    processor.setEffectType (2, EffectType::reverb);
    EXPECT_NEAR (getSteadyGain(), 0.6f, 1.0e-6f) << "the delay's dry share";

    processor.seyEffectmatrixProcessor (processor.getRouting());
    EXPECT_NEAR (getSteadyGain(), 0.8f, 1.0e-6f);
}

TEST_F (Graph, MetersRiseAtOnceAndFallInHalfASecond)
{
    prepare (testRate / 2.0);
    wire ({ { 0, 1 }, { 1, 12 } });
    set ("EFFECTPAN1", -0.9f);
    getSteadyGain();
    // At 24 kHz these samples last 1.2 s. The pan leaves a tenth on channel 1, which is -20 dB,
    // and the unwired slot 2 reads the floor.
    render (constant (seconds (0.6), 1.0f));
    EXPECT_NEAR (processor.getLevel (1, 0), 0.0f, 0.001f);
    EXPECT_NEAR (processor.getLevel (1, 1), -20.0f, 0.001f);
    EXPECT_EQ (processor.getLevel (2, 0), -100.0f);

    // After a first block of 100, 6000 samples are 0.25 s at this rate, half of the fall from 0 to
    // -100 dB.
    render (constant (100 + seconds (0.25) / 2, 0.0f), 100);
    EXPECT_NEAR (processor.getLevel (1, 0), -50.0f, 0.01f);

    render (generate (203, [] (int i) { return i % 2 == 0 ? 0.5 : -0.5; }));
    EXPECT_NEAR (processor.getLevel (1, 0), -6.0206f, 0.001f);
}

TEST_F (Graph, AChannelThatIsNotBeingMeasuredReadsTheFloor)
{
    wire ({ { 0, 1 }, { 1, 12 } });
    EXPECT_EQ (processor.getLevel (1, 0), -100.0f);

    getSteadyGain();
    // With a single channel rendered, the second has nothing to measure and drops to the floor,
    // even though it was just in use.
    EXPECT_FLOAT_EQ (lastSample (render (constant (256, 1.0f, 1))), 1.0f);
    EXPECT_NEAR (processor.getLevel (1, 0), 0.0f, 0.001f);
    EXPECT_EQ (processor.getLevel (1, 1), -100.0f);

    processor.releaseResources();
    EXPECT_EQ (processor.getLevel (1, 0), -100.0f);
}
} // namespace
