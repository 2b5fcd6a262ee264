/*
 * Checks how LFOs and delays follow the host's tempo and transport. Transport is itself a Rig with
 * a synced tremolo in slot 1, so a constant input of 1 makes the output read out the LFO's phase,
 * from which measureTempo works out the tempo. State carries over from one render to the next, so
 * the order of steps within a test matters.
 */
#include "tests/support/Rig.h"

namespace
{
/** A tremolo whose gain is its LFO's phase, with one cycle to a whole note. */
struct Transport : testing::Test, Rig
{
    Transport()
    {
        insert (EffectType::tremolo, { { "TREMOLOFWAVE1", 2.0f },
                                       { "TREMOLODEPTH1", 1.0f },
                                       { "TREMOLOSYNC1", 1.0f },
                                       { "TREMOLOFREQSYNC1", 11.0f } });
    }

    double phaseAfter (double time) { return lastSample (render (constant (seconds (time), 1.0f))); }

    double measureTempo()
    {
        const auto start = phaseAfter (0.01);
        // A whole note lasts 240 / BPM seconds, so at 90 BPM one second adds 0.375 to the phase,
        // and 240 * 0.375 is 90. Adding 1 copes with a wrap: from 0.9 to 0.275 is -0.625, which
        // becomes 0.375. A tempo of 240 or more would read too low.
        return 240.0 * std::fmod (phaseAfter (1.0) - start + 1.0, 1.0);
    }
};

TEST_F (Transport, OnlyASensibleTempoIsFollowed)
{
    constexpr auto infinity = std::numeric_limits<double>::infinity();

    // The first value sets the tempo, and the others must leave it standing.
    for (const auto bpm : { 90.0, 0.0, -60.0, infinity, std::nan ("") })
    {
        playHead.position->setBpm (bpm);
        EXPECT_NEAR (measureTempo(), 90.0, 0.5) << bpm;
    }

    processor.setPlayHead (nullptr);
    EXPECT_NEAR (measureTempo(), 90.0, 0.5);

    processor.setPlayHead (&playHead);
    // Without a play head the last tempo holds, but a play head without a position means 120.
    playHead.position.reset();
    EXPECT_NEAR (measureTempo(), 120.0, 0.5);
}

TEST_F (Transport, AnLfoSurvivesAnyTempo)
{
    for (const auto bpm : { 3.1e7, 1.0e30, std::numeric_limits<double>::max() })
    {
        playHead.position->setBpm (bpm);
        EXPECT_LE (peak (render (constant (1000, 1.0f))), 1.0f);

        playHead.position->setBpm (90.0);
        EXPECT_NEAR (measureTempo(), 90.0, 0.5) << bpm;
    }
}

TEST_F (Transport, ADelaySurvivesAnyTempo)
{
    playHead.position->setBpm (std::numeric_limits<double>::min());
    insert (EffectType::delay, { { "DELAYSYNC1", 1.0f }, { "DELAYTIMEDELAYSYNC1", 4.0f } });

    playHead.position->setBpm (120.0);
    render (constant (seconds (1.0), 0.0f));
    // The echo is due after 0.25 s, half a beat at 120 BPM.
    EXPECT_GT (render (impulse (seconds (0.3))).getMagnitude (seconds (0.249), seconds (0.002)), 0.05f);
}

TEST_F (Transport, StartingRestartsTheLfosOnce)
{
    playHead.position->setIsPlaying (true);
    // At 120 BPM a cycle takes 2 s, so 0.2 s adds 0.1. Neither playing on nor stopping resets the
    // phase; the next start does.
    EXPECT_NEAR (phaseAfter (0.2), 0.1, 0.002);
    EXPECT_NEAR (phaseAfter (0.2), 0.2, 0.002);

    playHead.position->setIsPlaying (false);
    EXPECT_NEAR (phaseAfter (0.2), 0.3, 0.002);

    playHead.position->setIsPlaying (true);
    EXPECT_NEAR (phaseAfter (0.2), 0.1, 0.002);
}

/** Each effect with an LFO sounds the same after a transport start, whatever came before, and when synced. */
TEST (Modulation, EveryLfoRestartsWithTheTransportAndFollowsItsOwnSync)
{
    // A sixteenth at 150 BPM is 10 Hz. The vibrato has no sync.
    const std::tuple<EffectType, const char*, Settings> cases[] = {
        { EffectType::vibrato, "VIBRATOLFOFREQ1", { { "VIBRATOLFOFREQ1", 10.0f } } },
        { EffectType::tremolo, "TREMOLOFREQ1", { { "TREMOLOSYNC1", 1.0f }, { "TREMOLOFREQSYNC1", 2.0f } } },
        { EffectType::combFilter,
          "COMBFILTERLFOFREQ1",
          { { "COMBFILTERSYNC1", 1.0f }, { "COMBFILTERLFOFREQSYNC1", 2.0f } } },
        { EffectType::filter, "FILTERLFOFREQ1", { { "FILTERLFOSYNC1", 1.0f }, { "FILTERLFOSYNCFREQ1", 2.0f } } },
    };

    for (const auto& [type, rate, sync] : cases)
    {
        Rig freeRunning, synced;
        freeRunning.insert (type, { { rate, 10.0f } });
        synced.insert (type, sync);
        // Moves this rig's LFO on, so that only the restart can bring the two into step.
        synced.render (constant (1234, 0.0f));

        for (auto* rig : { &freeRunning, &synced })
        {
            rig->set ("FILTERLFODEPTH1", 1.0f);
            rig->playHead.position->setBpm (150.0);
            rig->playHead.position->setIsPlaying (true);
        }

        EXPECT_LT (maxDifference (freeRunning.render (sine (9600, 300.0)), synced.render (sine (9600, 300.0))), 0.001f)
            << rate;
    }
}
} // namespace
