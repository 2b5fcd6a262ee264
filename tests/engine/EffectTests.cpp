/*
 * Measures what the effects in a slot do to simple signals and compares it with figures worked out
 * by hand or with JUCE's own processors. Ramps turn a delay into a difference of levels, impulses
 * show the time and gain of echoes, and sines and steady levels show gains. The usual path is to
 * insert an effect with its settings, render a signal and read the result. Since a fixture keeps
 * its state from one render to the next, some tests rely on that to observe a glide, while others
 * take a new Rig for each case.
 */
#include "tests/support/Rig.h"

namespace
{
struct Effect : testing::Test, Rig
{
    /** The centre of gravity and the sum of channel 0 around a sample: the time and level of a smeared impulse. */
    static std::pair<double, double> findEcho (const Signal& signal, int around, int reach = 20)
    {
        double sum = 0.0, moment = 0.0;

        // The window spans 41 samples by default and has to lie inside the signal. If it is
        // silent, the division below gives NaN, which no EXPECT_NEAR accepts.
        for (int i = around - reach; i <= around + reach; ++i)
        {
            sum += signal.getSample (0, i);
            moment += (double) signal.getSample (0, i) * i;
        }

        return { moment / sum, sum };
    }

    /** For an effect that only delays: the shortest and longest delay in one second, in samples. */
    juce::Range<double> measureDelayRange (double dryGain = 0.0)
    {
        // Sample i of the ramp has the value i, so a pure delay of d gives i - d, and the input
        // minus the output is d. An effect that also adds the dry signal gives 2 i - d, hence the
        // factor 1 + dryGain.
        const auto ramp = generate (seconds (1.0), [] (int i) { return i; });
        const auto output = render (ramp);
        std::vector<double> delays;

        // The first 1000 samples are skipped because there the output may still come from before
        // the ramp began.
        for (int i = 1000; i < output.getNumSamples(); ++i)
            delays.push_back ((1.0 + dryGain) * i - output.getSample (0, i));

        return juce::Range<double>::findMinAndMax (delays.data(), (int) delays.size());
    }

    /** Compares the slot with a JUCE processor that is driven by hand, from the first block on. */
    void expectSameAs (EffectType type, const std::function<void (Signal&)>& processBlock)
    {
        prepare (spec.sampleRate);
        processor.setEffectType (1, type);
        wire ({ { 0, 1 }, { 1, 12 } });

        auto input = noise (256 * 40);
        // Newly wired gains ramp up from 0 during the first block, which the processor driven by
        // hand does not do. Silence hides that fade, yet both sides still process the block, so
        // their modulation stays in step.
        input.clear (0, 256);
        const auto output = render (input);

        for (int start = 0; start < input.getNumSamples(); start += 256)
        {
            // The block refers to the memory of input, so processBlock turns input into the
            // expected output. That is why the slot has to be rendered before this loop.
            Signal block (input.getArrayOfWritePointers(), 2, start, 256);
            processBlock (block);
        }

        EXPECT_LT (maxDifference (output, input), 1.0e-4f);
    }

    static constexpr juce::dsp::ProcessSpec spec { 88200.0, 256, 2 }; // neither our usual rate nor JUCE's default
};

TEST_F (Effect, ReverbIsJucesWithTheSlotsSettings)
{
    set ({ { "REVERBROOMSIZE1", 0.9f },
           { "REVERBDAMPING1", 0.1f },
           { "REVERBWETLEVEL1", 0.7f },
           { "REVERBDRYLEVEL1", 0.2f },
           { "REVERBWIDTH1", 0.6f },
           { "REVERBINST1", 1.0f } });

    juce::Reverb reverb;
    reverb.setSampleRate (spec.sampleRate);
    // The last value is JUCE's freezeMode. The slot has to match with it at 0 although REVERBINST1
    // is 1.
    reverb.setParameters ({ 0.9f, 0.1f, 0.7f, 0.2f, 0.6f, 0.0f });

    expectSameAs (EffectType::reverb,
                  [&] (Signal& b) { reverb.processStereo (b.getWritePointer (0), b.getWritePointer (1), 256); });
}

TEST_F (Effect, ChorusIsJucesAndItsDelayGlidesOneStepPerBlock)
{
    set ({ { "CHORUSRATE1", 4.0f },
           { "CHORUSDEPTH1", 0.25f },
           { "CHORUSDELAY1", 30.0f },
           { "CHORUSFEEDBACK1", -0.4f },
           { "CHORUSMIX1", 0.7f } });

    juce::dsp::Chorus<float> chorus;
    chorus.prepare (spec);
    chorus.setRate (4.0f);
    chorus.setDepth (0.25f);
    chorus.setFeedback (-0.4f);
    chorus.setMix (0.7f);
    auto centreDelay = 0.0f;

    expectSameAs (EffectType::chorus,
                  [&] (Signal& buffer)
                  {
                      juce::dsp::AudioBlock<float> block (buffer);
                      // At 88.2 kHz, 882 samples are 10 ms, but the glide advances by one such
                      // step per block. The first block thus gets 30 / 882 = 0.034 ms, and the
                      // fortieth has come only to 1.36 ms. The step is added before the call, so
                      // no block runs at 0.
                      chorus.setCentreDelay (centreDelay += 30.0f / 882.0f);
                      chorus.process (juce::dsp::ProcessContextReplacing (block));
                  });
}

TEST_F (Effect, PhaserIsJucesWithItsMixRescaled)
{
    set ({ { "PHASERRATE1", 3.0f },
           { "PHASERDEPTH1", 0.8f },
           { "PHASERMIX1", 0.5f },
           { "PHASERPEEDBAC1", -0.3f },
           { "PHASERDECAY1", 60.0f } });

    juce::dsp::Phaser<float> phaser;
    phaser.prepare (spec);
    phaser.setRate (3.0f);
    phaser.setDepth (0.8f);
    // The slot's mix runs from -1 to 1 and JUCE's from 0 to 1: (0.5 + 1) / 2 = 0.75.
    phaser.setMix (0.75f);
    phaser.setFeedback (-0.3f);
    phaser.setCentreFrequency (60.0f);

    expectSameAs (EffectType::phaser,
                  [&] (Signal& buffer)
                  {
                      juce::dsp::AudioBlock<float> block (buffer);
                      phaser.process (juce::dsp::ProcessContextReplacing (block));
                  });
}

TEST_F (Effect, DelayEchoesAtPowersOfTheFeedback)
{
    insert (EffectType::delay, { { "DELAYDREYWETDELAY1", 0.75f } });
    const auto output = render (impulse (seconds (1.1)));
    EXPECT_NEAR (output.getSample (0, 0), 0.25f, 1.0e-6f);

    for (const auto n : { 1, 2 })
    {
        // The dry share is 1 - 0.75 = 0.25, and the echoes have the levels 0.75 * 0.4 = 0.3 and
        // 0.75 * 0.16 = 0.12. The sum over the window counts, so an echo may be spread over
        // several samples.
        const auto [time, level] = findEcho (output, n * 24000);
        EXPECT_NEAR (time, n * 24000, 2.0);
        EXPECT_NEAR (level, 0.75 * std::pow (0.4, n), 1.0e-5);
    }
}

TEST_F (Effect, ASyncedDelayFollowsTheTempoUpToFiveSeconds)
{
    // The second value is an index into the divisions of the next test. At 120 BPM a whole note
    // lasts 2 s, so 1/8 is 0.25 s. At 90 BPM, 3/4 of 2.667 s are 2 s. At 30 BPM a whole note would
    // last 8 s, which the limit cuts to 5 s.
    const std::tuple<double, float, double> cases[] = { { 120.0, 4.0f, 0.25 },
                                                        { 90.0, 10.0f, 2.0 },
                                                        { 30.0, 11.0f, 5.0 } };

    for (const auto& [bpm, division, time] : cases)
    {
        prepare();
        playHead.position->setBpm (bpm);
        insert (EffectType::delay, { { "DELAYSYNC1", 1.0f }, { "DELAYTIMEDELAYSYNC1", division } });
        EXPECT_NEAR (findEcho (render (impulse (seconds (time + 0.1))), seconds (time)).first, seconds (time), 4.0);
    }
}

TEST_F (Effect, EveryDivisionLastsAsLongAsItsNameSays)
{
    // Four beats of 60 / 480 = 0.125 s make 0.5 s, which is 24000 samples at 48 kHz.
    constexpr int wholeNote = 24000; // samples, at 480 BPM
    const std::pair<const char*, int> cases[] = { { "1/32", 750 },  { "1/24", 1000 }, { "1/16", 1500 },
                                                  { "1/12", 2000 }, { "1/8", 3000 },  { "1/6", 4000 },
                                                  { "1/4", 6000 },  { "1/3", 8000 },  { "1/2", 12000 },
                                                  { "2/3", 16000 }, { "3/4", 18000 }, { "1", wholeNote } };
    playHead.position->setBpm (480.0);

    for (const auto& row : cases)
    {
        // The row must be bound by reference, since its address gives the index. The order of the
        // table therefore has to be that of the parameter's choices.
        const auto& [name, length] = row;
        const auto index = (float) (&row - cases);

        prepare();
        insert (EffectType::delay, { { "DELAYSYNC1", 1.0f }, { "DELAYTIMEDELAYSYNC1", index } });
        EXPECT_EQ (parameter ("DELAYTIMEDELAYSYNC1").getCurrentValueAsText(), name);
        // The 50 extra samples leave room for findEcho, which reads up to 20 samples past the
        // expected time.
        EXPECT_NEAR (findEcho (render (impulse (length + 50)), length).first, length, 2.0) << name;

        insert (EffectType::tremolo, { { "TREMOLOSYNC1", 1.0f }, { "TREMOLOFREQSYNC1", index } });
        // One swing lasts one division, so 1/32 gives 48000 / 750 = 64 Hz. The gain moves between
        // 0.5 and 1, which is an amplitude of 0.25, and eight lengths hold whole periods only.
        EXPECT_NEAR (amplitudeAt (render (constant (8 * length, 1.0f)), testRate / length), 0.25, 1.0e-4) << name;
    }
}

TEST_F (Effect, DelayGlidesWithATimeConstantOf1000Samples)
{
    insert (EffectType::delay,
            { { "DELAYTIMEDELAY1", 0.0f }, { "DELAYFEEDBACKDELAY1", 0.5f }, { "DELAYDREYWETDELAY1", 1.0f } });
    // The time is set apart from insert so that the glide from 0 to 480 samples begins with the
    // next render.
    set ("DELAYTIMEDELAY1", 0.01f);

    // An impulse at sample 700 returns at the n for which n - 700 = 480 (1 - 0.999^(n + 1)).
    const auto output = render (generate (1100, [] (int i) { return i == 700 ? 1.0 : 0.0; }));
    // At n = 1004.4 the delay has reached 480 (1 - 0.3657) = 304.4 samples. Without the glide, the
    // echo would come at 1180.
    EXPECT_NEAR (findEcho (output, 1004).first, 1004.4, 0.3);
}

TEST_F (Effect, DistortionGlidesInTenMilliseconds)
{
    // "Hard Clip" gives 0.002 times a gain of 0.5 to 10 that the drive sets, over a ceiling that the threshold sets.
    const std::tuple<const char*, float, float, float> cases[] = { { "DISTDRIVE1", 100.0f, 0.0105f, 0.02f },
                                                                   { "DISTTRESHOLD1", 0.51f, 0.02658f, 0.0396f } };

    prepare (2.0 * testRate);
    insert (EffectType::distortion, { { "DISTMODE1", 3.0f }, { "DISTDRIVE1", 1.0f }, { "DISTTRESHOLD1", 0.02f } });
    render (constant (256, 0.02f));

    for (const auto& [id, value, halfway, end] : cases)
    {
        set (id, value);
        EXPECT_NEAR (lastSample (render (constant (480, 0.02f))), halfway, 1.0e-4f) << id;
        EXPECT_NEAR (lastSample (render (constant (520, 0.02f))), end, 1.0e-4f) << id;
    }

    // The low-pass lags behind a ramp the more, the lower its cutoff: by 4 (1 - f) / f - q (2 - f) / f samples.
    set ({ { "DISTMODE1", 0.0f }, { "DISTCUTOFF1", 10000.0f } });
    const auto output = render (generate (1000, [] (int i) { return i; }));
    // Here f is the cutoff over 20000 and q is 0.3. Halfway from 20000 to 10000 Hz, f is 0.75 and
    // the lag is 1.333 - 0.3 * 1.667 = 0.833. At the end f is 0.5, and the lag is 4 - 0.3 * 3 =
    // 3.1.
    EXPECT_NEAR (479.0f - output.getSample (0, 479), 0.833f, 0.02f);
    EXPECT_NEAR (999.0f - lastSample (output), 3.1f, 0.02f);
}

TEST_F (Effect, DistortionHasTwelveCurves)
{
    // By mode, for inputs of 0.05 and -0.8. The low-pass lets a steady level through unchanged.
    const std::pair<float, float> expected[] = {
        { 0.050000f, -0.800000f }, { 0.083651f, 0.094402f },  { 0.052205f, -0.208254f }, { 0.058561f, -0.100000f },
        { 0.065178f, -0.070000f }, { 0.036667f, 0.525442f },  { 0.050000f, -0.200000f }, { 0.001808f, -0.046783f },
        { 0.025131f, -0.070000f }, { 0.035000f, -0.547133f }, { 0.020983f, -0.089704f }, { 0.002374f, 0.134808f },
    };

    insert (EffectType::distortion, { { "DISTDRIVE1", 34.0f }, { "DISTTRESHOLD1", 0.7f } });

    for (int mode = 0; mode < 12; ++mode)
    {
        set ("DISTMODE1", (float) mode);
        EXPECT_NEAR (lastSample (render (constant (4096, 0.05f))), expected[mode].first, 2.0e-6f) << mode;
        EXPECT_NEAR (lastSample (render (constant (4096, -0.8f)), 1), expected[mode].second, 2.0e-6f) << mode;
    }

    // The mix runs from -1 to 1, so -0.5 is a wet share of 0.25. The loop has left the mode at 11,
    // whose curve is therefore the wet part.
    set ("DISTMIX1", -0.5f);
    EXPECT_NEAR (lastSample (render (constant (4096, 0.05f))), 0.25f * expected[11].first + 0.75f * 0.05f, 2.0e-6f);
}

TEST_F (Effect, DistortionAndDecimatorEndInALowPass)
{
    for (const auto type : { EffectType::distortion, EffectType::decimator })
    {
        // The settings of both effects are given to each, so that one list serves the two types.
        // Mode 0 and a rate of 1 leave the signal alone before the low-pass.
        insert (type, { { "DISTMODE1", 0.0f },
                        { "DISTCUTOFF1", 2000.0f },
                        { "RATEDECIMATOR1", 1.0f },
                        { "CUTOFFDECIMATOR1", 2000.0f } });
        // The sine has an amplitude of 0.5, and 0.3621 is the low-pass's gain at 800 Hz. The 9600
        // samples hold 160 whole periods.
        EXPECT_NEAR (amplitudeAt (render (sine (9600, 800.0)), 800.0), 0.5 * 0.3621, 1.0e-4);
    }
}

TEST_F (Effect, DecimatorCutsTowardsZeroAndStartsAGroupWithEachBlock)
{
    const auto ramp = [] (int i) { return i / 100.0 - 0.995; };
    // Blocks of 100 hold groups that start at 0, 30, 60 and 90, so sample 95 repeats sample 90,
    // but sample 100 starts anew. Three bits make steps of 1/8. The first value, -0.995, becomes
    // trunc (-7.96) / 8 = -0.875, where rounding down would give -1.
    const auto crushed = [&] (int i) { return std::trunc (ramp (i / 100 * 100 + i % 100 / 30 * 30) * 8.0) / 8.0; };

    insert (EffectType::decimator, { { "RATEDECIMATOR1", 30.0f }, { "BITDECIMATOR1", 3.0f } });

    Rig lowPassOnly;
    // The decimator's low-pass also shapes the output, so the expected signal goes through a
    // second decimator. Its rate of 1.99 has to count as 1, or it would hold samples too.
    lowPassOnly.insert (EffectType::decimator, { { "RATEDECIMATOR1", 1.99f } });

    EXPECT_LT (maxDifference (render (generate (200, ramp), 100), lowPassOnly.render (generate (200, crushed))),
               1.0e-4f);
}

TEST_F (Effect, VibratoSwingsAroundADelayOf101Samples)
{
    insert (EffectType::vibrato, { { "VIBRATOWIDTH1", 0.5f } });
    const auto delays = measureDelayRange();
    // The width scales a swing of 100 samples: 101 - 50 and 101 + 50.
    EXPECT_NEAR (delays.getStart(), 51.0, 0.05);
    EXPECT_NEAR (delays.getEnd(), 151.0, 0.05);

    set ("VIBRATOWIDTH1", 0.0f);
    // A plain ramp would reach 240000 in five seconds, where neighbouring floats lie 1/64 apart,
    // too coarse for a tolerance of 0.001. Starting over every 977 samples keeps the values small.
    const auto delayed = generate (seconds (5.0), [] (int i) { return (i - 101) % 977; });
    EXPECT_LT (maxDifference (render (generate (seconds (5.0), [] (int i) { return i % 977; })), delayed, 101), 0.001f);
}

TEST_F (Effect, CombAddsACopyWhoseDelayTheLfoMoves)
{
    insert (EffectType::combFilter, { { "COMBFILTERDELAY1", 8.0f }, { "COMBFILTERDEPTH1", 0.25f } });
    const auto delays = measureDelayRange (1.0);
    // One unit of delay is 10 samples, and the depth is a share of the delay: 80 * (1 - 0.25) = 60
    // and 80 * (1 + 0.25) = 100.
    EXPECT_NEAR (delays.getStart(), 60.0, 0.05);
    EXPECT_NEAR (delays.getEnd(), 100.0, 0.05);
}

TEST_F (Effect, VibratoAndCombFollowTheirLfosRateAndWave)
{
    // After 0.3 s at 3 Hz, the rising saw stands at 0.8.
    const std::tuple<EffectType, Settings, float, float> cases[] = {
        { EffectType::vibrato, { { "VIBRATOLFOFREQ1", 3.0f }, { "VIBRATOLFOWAVE1", 2.0f } }, 0.0f, 109.0f },
        { EffectType::combFilter, { { "COMBFILTERLFOFREQ1", 3.0f }, { "COMBFILTERLFOWAVE1", 2.0f } }, 1.0f, 70.0f },
    };

    for (const auto& [type, settings, dryGain, delay] : cases)
    {
        Rig rig;
        rig.insert (type, settings);
        rig.playHead.position->setIsPlaying (true);

        const auto ramp = generate (seconds (0.3), [] (int i) { return i; });
        EXPECT_NEAR ((1.0f + dryGain) * lastSample (ramp) - lastSample (rig.render (ramp)), delay, 0.1f);
    }
}

TEST_F (Effect, CombKeepsItsNotchAcrossTheWrapOfItsRing)
{
    insert (EffectType::combFilter, { { "COMBFILTERDEPTH1", 0.0f } }); // 50 samples: half a period of 480 Hz
    // The copy arrives in opposite phase and cancels the sine, except in the first 50 samples,
    // which have no copy yet.
    EXPECT_LT (maxDifference (render (sine (seconds (2.5), 480.0)), constant (seconds (2.5), 0.0f), 50), 1.0e-5f);
}

TEST_F (Effect, TremoloSwingsItsGainAtItsRateWaveAndPhase)
{
    struct Case
    {
        Settings settings;
        double time;
        float gain;
    };

    // The default LFO takes 0.5 s per cycle, so 0.125 s is its top and 0.375 s its bottom. An
    // offset of 0.5 turns the top into the bottom. At 10 Hz, 0.075 s is three quarters of a cycle,
    // as is 1.5 s of a whole note that lasts 2 s.
    const Case cases[] = {
        { {}, 0.125, 1.0f },
        { {}, 0.375, 0.5f },
        { { { "TREMOLODEPTH1", 1.0f }, { "TREMOLOFWAVE1", 1.0f } }, 0.3, 0.0f },
        { { { "TREMOLOOFFSET1", 0.5f } }, 0.125, 0.5f },
        { { { "TREMOLOFREQ1", 10.0f } }, 0.075, 0.5f },
        { { { "TREMOLOSYNC1", 1.0f }, { "TREMOLOFREQSYNC1", 11.0f } }, 1.5, 0.5f },
    };

    for (const auto& [settings, time, gain] : cases)
    {
        Rig rig;
        rig.insert (EffectType::tremolo, settings);
        rig.playHead.position->setIsPlaying (true);
        EXPECT_NEAR (lastSample (rig.render (constant (seconds (time), 1.0f)), 1), gain, 1.0e-4f) << time;
    }
}

TEST_F (Effect, PitchShifterTransposes)
{
    // PITCHVALUE1 counts octaves. In the musical setting, one octave and a fine value of 12
    // together give two octaves up, whereas a fine value of -12 gives half an octave down, about
    // 311 Hz.
    const std::pair<Settings, double> cases[] = {
        { { { "PITCHVALUE1", 1.0f } }, 880.0 },
        { { { "PITCHVALUE1", -1.0f } }, 220.0 },
        { { { "PITCHMUSICALSET1", 1.0f }, { "PITCHMUSICALOCTAVE1", 1.0f }, { "PITCHMUSICALFINE1", 12.0f } }, 1760.0 },
        { { { "PITCHMUSICALSET1", 1.0f }, { "PITCHMUSICALFINE1", -12.0f } }, 440.0 / std::sqrt (2.0) },
    };

    // The taps are a whole number of periods of 440 Hz apart, so nothing but a click could disturb the tone.
    for (const auto& [settings, frequency] : cases)
    {
        Rig rig;
        rig.insert (EffectType::pitchShifter, settings);
        const auto output = rig.render (sine (seconds (3.0), 440.0));
        EXPECT_NEAR (amplitudeAt (output, frequency), 0.5, 0.002) << frequency;

        const auto* y = output.getReadPointer (0);
        const auto twiceCosine = 2.0 * std::cos (juce::MathConstants<double>::twoPi * frequency / testRate);

        // A pure sine of any phase and level satisfies this recurrence, so a click shows at the
        // very sample where it occurs. The check begins after 0.2 s, when the onset is over, and
        // ASSERT stops at the first miss instead of reporting thousands.
        for (int i = seconds (0.2); i < output.getNumSamples(); ++i)
            ASSERT_NEAR (y[i], twiceCosine * y[i - 1] - y[i - 2], 0.002) << frequency << " Hz, sample " << i;
    }
}

TEST_F (Effect, PitchShifterSweepsAWindowOf100Milliseconds)
{
    for (const auto rate : { testRate, 2.0 * testRate })
    {
        Rig rig;
        rig.prepare (rate);
        rig.insert (EffectType::pitchShifter);

        const auto length = (int) (0.1 * rate);
        // This fills the window with a ramp from -length to -1, which the ramp below continues
        // from 0. Both taps then read one straight line, and their delays can be averaged: 0.1 * 5
        // + 0.9 * 55 = 50 ms.
        rig.render (generate (length, [&] (int i) { return i - length; }));
        rig.set ("PITCHVALUE1", -1.0f);

        // An octave down, the taps take 0.2 s to cross the window. After 10 ms they are 5 and 55 ms behind, at gains of
        // 0.1 and 0.9.
        const auto ramp = generate (length / 10, [] (int i) { return i; });
        EXPECT_NEAR (lastSample (ramp) - lastSample (rig.render (ramp)), 0.05 * rate, 0.1) << rate;
    }
}

TEST_F (Effect, TimesAndRatesHoldAtAnotherSampleRate)
{
    prepare (2.0 * testRate);

    insert (EffectType::delay, { { "DELAYTIMEDELAY1", 0.1f } });
    // 0.1 s at 96 kHz are 9600 samples; a delay counted at the test rate would return after 4800.
    EXPECT_NEAR (findEcho (render (impulse (10'000)), 9600).first, 9600.0, 2.0);

    // Counted at the test rate, every frequency is halved.
    insert (EffectType::pitchShifter, { { "PITCHVALUE1", 1.0f } });
    EXPECT_NEAR (amplitudeAt (render (sine (seconds (1.0), 220.0)), 440.0), 0.5, 0.002);

    insert (EffectType::tremolo, { { "TREMOLOFREQ1", 20.0f } });
    EXPECT_NEAR (amplitudeAt (render (constant (seconds (1.0), 1.0f)), 10.0), 0.25, 0.002);
}

TEST_F (Effect, CombGlidesToANewDelayInHalfASecond)
{
    prepare (2.0 * testRate);
    insert (EffectType::combFilter, { { "COMBFILTERDEPTH1", 0.0f } });
    set ("COMBFILTERDELAY1", 9.0f);

    const auto ramp = generate (2 * seconds (0.25), [] (int i) { return i; });
    // The ramp lasts 24000 samples, 0.25 s at 96 kHz and so half of the glide. The delay is then
    // midway between 50 and 90 samples.
    EXPECT_NEAR (2.0f * lastSample (ramp) - lastSample (render (ramp)), 70.0f, 0.1f);
}

TEST_F (Effect, PitchShifterWithoutAShiftIsTransparent)
{
    // Neither setting may have an effect here, because the shift itself is 0 and the musical
    // setting is not switched on.
    insert (EffectType::pitchShifter, { { "PITCHSLIDEVALUE1", 2.0f }, { "PITCHMUSICALFINE1", 3.0f } });
    EXPECT_LT (maxDifference (render (noise (1000)), noise (1000)), 1.0e-7f);
}

TEST_F (Effect, FilterHasTheResponseOfItsFourStages)
{
    // By type, the gains at 100 Hz, 800 Hz and 8 kHz, from the stages' transfer function.
    const std::tuple<float, double, double, double> cases[] = {
        { 0.0f, 0.9962, 0.6324, 0.0001 },
        { 1.0f, 0.3532, 2.1992, 0.1001 },
        { 2.0f, 0.3201, 1.6282, 1.0001 },
        { 3.0f, 1.0000, 1.0000, 1.0000 },
    };

    insert (EffectType::filter, { { "FILTERCUTOFF1", 2000.0f }, { "FILTERQ1", 0.6f }, { "FILTERLFODEPTH1", 0.0f } });
    // With an amplitude of 1, the measured amplitude is the gain itself. The 9600 samples hold
    // whole periods of all three frequencies, 20 of them at 100 Hz.
    const auto gainAt = [&] (double frequency)
    { return amplitudeAt (render (sine (9600, frequency, 1.0)), frequency); };

    for (const auto& [type, low, middle, high] : cases)
    {
        set ("FILTERTYPE1", type);
        EXPECT_NEAR (gainAt (100.0), low, 2.0e-4) << type;
        EXPECT_NEAR (gainAt (800.0), middle, 2.0e-4) << type;
        EXPECT_NEAR (gainAt (8000.0), high, 2.0e-4) << type;
    }
}

TEST_F (Effect, FiltersCoefficientStaysBetweenOneAnd99Hundredths)
{
    // From rest, each of the four stages passes on the share f of an impulse.
    const std::pair<float, double> cases[] = {
        { 20.0f, 0.01 }, { 220.0f, 0.011 }, { 19700.0f, 0.985 }, { 20000.0f, 0.99 }
    };

    for (const auto& [cutoff, f] : cases)
    {
        Rig rig;
        rig.insert (EffectType::filter, { { "FILTERCUTOFF1", cutoff }, { "FILTERLFODEPTH1", 0.0f } });
        EXPECT_NEAR (std::pow (lastSample (rig.render (impulse (1))), 0.25), f, 1.0e-6) << cutoff;
    }
}

TEST_F (Effect, FilterLfoMovesTheCutoffBy200HzPerUnitOfDepth)
{
    // At a rate of 0 the LFO stays at its offset, where this wave stands at -1: 3000 - 5 * 200 =
    // 2000 Hz, the cutoff of the plain filter below.
    insert (EffectType::filter, { { "FILTERCUTOFF1", 3000.0f },
                                  { "FILTERLFODEPTH1", 5.0f },
                                  { "FILTERLFOFREQ1", 0.0f },
                                  { "FILTERLFOWAVETYPE1", 1.0f },
                                  { "FILTERLFOOFSET1", 0.75f } });

    Rig unmodulated;
    unmodulated.insert (EffectType::filter, { { "FILTERCUTOFF1", 2000.0f }, { "FILTERLFODEPTH1", 0.0f } });

    EXPECT_LT (maxDifference (render (noise (1000)), unmodulated.render (noise (1000))), 1.0e-6f);
}

TEST_F (Effect, FilterSettingsFollowTheirParametersWithoutAudio)
{
    ChangeCounter changes (processor.filterChangedBroadcaster);

    for (int slot = 1; slot <= 11; ++slot)
    {
        // The default cutoff doubles from slot to slot, from 0.02 in slot 1 to 0.64 in slot 6, and
        // is capped at 1 from slot 7 on.
        EXPECT_NEAR (processor.getFilterSettings (slot).cutoff, std::min (0.01 * (1 << slot), 1.0), 1.0e-6) << slot;
        EXPECT_NEAR (processor.getFilterSettings (slot).resonance, 0.2, 1.0e-6) << slot;
    }

    // The LFO's rate is not among these settings, so it must not announce a change. The two edits
    // below, made in one call, count as one.
    set ("FILTERLFOFREQ3", 2.0f);
    EXPECT_EQ (changes.take(), 0);

    set ({ { "FILTERTYPE3", 2.0f }, { "FILTERCUTOFF3", 20.0f } });
    EXPECT_EQ (changes.take(), 1);
    EXPECT_EQ (processor.getFilterSettings (3).mode, Filter::Mode::highPass);
    // These settings keep 20 / 20000 = 0.001, though the filter itself raises its coefficient to
    // 0.01.
    EXPECT_NEAR (processor.getFilterSettings (3).cutoff, 0.001, 1.0e-9);
    EXPECT_EQ (processor.getFilterSettings (4).mode, Filter::Mode::lowPass);

    set ("FILTERQ11", 0.7f);
    EXPECT_NEAR (processor.getFilterSettings (11).resonance, 0.7, 1.0e-6);
}
} // namespace
