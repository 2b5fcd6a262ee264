/*
 * Checks that parameters changed between blocks do not make the output much louder than parameters
 * at rest. measurePeak plays a signal while one parameter alternates between two values, and its
 * callers compare the peak with three times the peak that the same signal gives while the
 * parameter stands still. The last test asks instead that a steady level passes a moving cutoff
 * unchanged. The fixture keeps its state between measurements, so the effect and its settings must
 * be in place first.
 */
#include "tests/support/Rig.h"

namespace
{
/** A parameter takes its two values in turns, block by block. */
struct Move
{
    float from, to;
    int blockSize;
};

struct Automation : testing::Test, Rig
{
    /** The peak that comes out once the signal before has died away. */
    float measurePeak (Signal signal, const juce::String& id, Move move)
    {
        // Each measurement begins from half the top of the range and after 4096 samples of
        // silence, so neither the value nor the tail that the one before left behind counts.
        set (id, parameter (id).getNormalisableRange().end / 2.0f);
        render (constant (4096, 0.0f));
        auto highest = 0.0f;

        // A remainder shorter than a block is left out: blocks of 1000 cover 4000 of 4096 samples.
        for (int start = 0; start + move.blockSize <= signal.getNumSamples(); start += move.blockSize)
        {
            set (id, start / move.blockSize % 2 == 0 ? move.from : move.to);
            highest =
                std::max (highest, peak (render ({ signal.getArrayOfWritePointers(), 2, start, move.blockSize })));
        }

        return highest;
    }

    /** The cutoff's steps include the resonances of the two sines. */
    void expectNoBlastFrom (const juce::String& cutoff)
    {
        constexpr int length = 4096;
        const Move moves[] = { { 400.0f, 20000.0f, length / 2 }, { 400.0f, 17800.0f, 1000 }, { 1000.0f, 20000.0f, 274 },
                               { 8000.0f, 19400.0f, 13 },        { 5400.0f, 20000.0f, 9 },   { 2000.0f, 17800.0f, 8 } };

        for (const auto& input : { sine (length, 1000.0), sine (length, 7900.0), noise (length) })
        {
            auto steady = 0.0f;

            // With two equal values and one block over the whole length, the parameter stands
            // still. The limit follows the loudest of eight resting cutoffs, not just the two ends
            // of a move.
            for (const auto hz : { 400.0f, 1000.0f, 2615.0f, 5000.0f, 10000.0f, 15000.0f, 17800.0f, 19800.0f })
                steady = std::max (steady, measurePeak (input, cutoff, { hz, hz, length }));

            for (const auto& move : moves)
                EXPECT_LT (measurePeak (input, cutoff, move), 3.0f * steady) << cutoff << " every " << move.blockSize;
        }
    }
};

TEST_F (Automation, TheFiltersCutoffGivesNoBlast)
{
    // The LFO rests at its top.
    insert (EffectType::filter, { { "FILTERLFOWAVETYPE1", 1.0f }, { "FILTERLFOFREQ1", 0.0f } });

    for (const auto& [q, lfoDepth] : { std::pair { 0.2f, 0.0f }, { 0.99f, 0.0f }, { 0.9f, 10.0f } })
    {
        for (const auto type : { 0.0f, 1.0f, 2.0f })
        {
            SCOPED_TRACE (testing::Message() << "Q " << q << ", type " << type);
            set ({ { "FILTERQ1", q }, { "FILTERTYPE1", type }, { "FILTERLFODEPTH1", lfoDepth } });
            expectNoBlastFrom ("FILTERCUTOFF1");
        }
    }
}

TEST_F (Automation, TheCutoffsOfTheDecimatorAndTheDistortionGiveNoBlast)
{
    insert (EffectType::decimator, { { "RATEDECIMATOR1", 1.0f } });
    expectNoBlastFrom ("CUTOFFDECIMATOR1");

    insert (EffectType::distortion, { { "DISTMODE1", 0.0f } });
    expectNoBlastFrom ("DISTCUTOFF1");
}

TEST_F (Automation, TheFiltersQAndLfoGiveNoBlast)
{
    // Each second value is the louder one: it has the most resonance, or puts the resting LFO at its top.
    const std::tuple<const char*, float, float> cases[] = { { "FILTERQ1", 0.01f, 0.9f },
                                                            { "FILTERLFODEPTH1", 0.0f, 10.0f },
                                                            { "FILTERLFOWAVETYPE1", 2.0f, 1.0f },
                                                            { "FILTERLFOOFSET1", 0.75f, 0.0f } };

    insert (EffectType::filter, { { "FILTERCUTOFF1", 17800.0f }, { "FILTERLFOFREQ1", 0.0f } });

    for (const auto& [id, from, to] : cases)
        set (id, to);

    for (const auto& [id, from, to] : cases)
    {
        const auto steady = measurePeak (noise (4096), id, { to, to, 4096 });

        for (const auto blockSize : { 8, 13, 2048 })
            EXPECT_LT (measurePeak (noise (4096), id, { from, to, blockSize }), 3.0f * steady) << id;

        // A run with blocks of 13 has 315 of them and so ends on the first value. Setting the
        // louder one again makes the next case independent of the block size that came last.
        set (id, to);
    }
}

TEST_F (Automation, ACutoffThatMovesAboveAToneDoesNotDentIt)
{
    insert (EffectType::filter);
    // A low-pass leaves a steady level alone at any cutoff, so once this has settled, a difference
    // can come only from the move.
    render (constant (4096, 0.5f));

    for (const auto hz : { 20000.0f, 15000.0f, 400.0f })
    {
        set ("FILTERCUTOFF1", hz);
        EXPECT_LT (maxDifference (render (constant (64, 0.5f)), constant (64, 0.5f)), 1.0e-5f) << hz;
    }
}
} // namespace
