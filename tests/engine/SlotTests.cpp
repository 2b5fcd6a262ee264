/*
 * Checks that an effect sounds the same in the first and the last slot, that each listed setting
 * is heard, and that the channels do not mix. The table holds the patches, one for each effect and
 * mode, and Slot runs its three tests on each of them. In a test, load sets up a rig, play renders
 * the input twice with a transport start and a cutoff change in between, and the second renders of
 * two rigs are compared. Stems become parameter IDs through nodeID, which lets one patch go into
 * different slots.
 */
#include "tests/support/Rig.h"

namespace
{
/** An effect, and by stem all that it listens to in this mode. */
struct Patch
{
    // Ends the name of the test, so it has to be unique and free of spaces.
    const char* name;
    EffectType type;
    // The stems lack the slot's number, and the values are in the parameter's own units, not
    // normalised.
    Settings settings;
};

// clang-format off
const Patch patches[] = {
    { "Reverb", EffectType::reverb, { { "REVERBROOMSIZE", 0.7f }, { "REVERBDAMPING", 0.1f }, { "REVERBWETLEVEL", 0.6f },
                                      { "REVERBDRYLEVEL", 0.3f }, { "REVERBWIDTH", 0.9f } } },
    { "Delay", EffectType::delay, { { "DELAYSYNC", 0.0f }, { "DELAYTIMEDELAY", 0.03f }, { "DELAYFEEDBACKDELAY", 0.6f },
                                    { "DELAYDREYWETDELAY", 0.7f } } },
    { "SyncedDelay", EffectType::delay, { { "DELAYSYNC", 1.0f }, { "DELAYTIMEDELAYSYNC", 0.0f },
                                          { "DELAYFEEDBACKDELAY", 0.6f }, { "DELAYDREYWETDELAY", 0.7f } } },
    { "Chorus", EffectType::chorus, { { "CHORUSRATE", 4.0f }, { "CHORUSDEPTH", 0.5f }, { "CHORUSDELAY", 30.0f },
                                      { "CHORUSFEEDBACK", -0.4f }, { "CHORUSMIX", 0.7f } } },
    { "Phaser", EffectType::phaser, { { "PHASERRATE", 3.0f }, { "PHASERDEPTH", 0.8f }, { "PHASERMIX", 0.5f },
                                      { "PHASERPEEDBAC", -0.3f }, { "PHASERDECAY", 60.0f } } },
    { "Distortion", EffectType::distortion, { { "DISTMODE", 2.0f }, { "DISTDRIVE", 34.0f }, { "DISTTRESHOLD", 0.7f },
                                              { "DISTMIX", 0.5f }, { "DISTCUTOFF", 5000.0f } } },
    { "Decimator", EffectType::decimator, { { "RATEDECIMATOR", 3.0f }, { "BITDECIMATOR", 6.0f },
                                            { "CUTOFFDECIMATOR", 5000.0f } } },
    { "Vibrato", EffectType::vibrato, { { "VIBRATOLFOFREQ", 7.0f }, { "VIBRATOLFOWAVE", 3.0f },
                                        { "VIBRATOWIDTH", 0.5f } } },
    { "Tremolo", EffectType::tremolo, { { "TREMOLOSYNC", 0.0f }, { "TREMOLOFREQ", 7.0f }, { "TREMOLOFWAVE", 3.0f },
                                        { "TREMOLODEPTH", 0.7f }, { "TREMOLOOFFSET", 0.3f } } },
    { "SyncedTremolo", EffectType::tremolo, { { "TREMOLOSYNC", 1.0f }, { "TREMOLOFREQSYNC", 1.0f },
                                              { "TREMOLOFWAVE", 1.0f }, { "TREMOLODEPTH", 0.7f },
                                              { "TREMOLOOFFSET", 0.3f } } },
    { "Pitch", EffectType::pitchShifter, { { "PITCHMUSICALSET", 0.0f }, { "PITCHVALUE", 0.5f } } },
    { "MusicalPitch", EffectType::pitchShifter, { { "PITCHMUSICALSET", 1.0f }, { "PITCHMUSICALOCTAVE", 1.0f },
                                                  { "PITCHMUSICALFINE", 3.0f } } },
    { "Comb", EffectType::combFilter, { { "COMBFILTERSYNC", 0.0f }, { "COMBFILTERLFOFREQ", 7.0f },
                                        { "COMBFILTERLFOWAVE", 3.0f }, { "COMBFILTERDELAY", 7.0f },
                                        { "COMBFILTERDEPTH", 0.7f } } },
    { "SyncedComb", EffectType::combFilter, { { "COMBFILTERSYNC", 1.0f }, { "COMBFILTERLFOFREQSYNC", 1.0f },
                                              { "COMBFILTERLFOWAVE", 1.0f }, { "COMBFILTERDELAY", 7.0f },
                                              { "COMBFILTERDEPTH", 0.7f } } },
    { "Filter", EffectType::filter, { { "FILTERLFOSYNC", 0.0f }, { "FILTERLFOFREQ", 7.0f }, { "FILTERTYPE", 0.0f },
                                      { "FILTERCUTOFF", 3000.0f }, { "FILTERQ", 0.6f }, { "FILTERLFODEPTH", 5.0f },
                                      { "FILTERLFOWAVETYPE", 3.0f }, { "FILTERLFOOFSET", 0.3f } } },
    { "SyncedFilter", EffectType::filter, { { "FILTERLFOSYNC", 1.0f }, { "FILTERLFOSYNCFREQ", 1.0f },
                                            { "FILTERTYPE", 1.0f }, { "FILTERCUTOFF", 3000.0f }, { "FILTERQ", 0.6f },
                                            { "FILTERLFODEPTH", 5.0f }, { "FILTERLFOWAVETYPE", 1.0f },
                                            { "FILTERLFOOFSET", 0.3f } } },
};
// clang-format on

constexpr int length = 4096;

// The test parameter is an index into patches.
struct Slot : testing::TestWithParam<int>
{
    /** Puts the patch between In and Out, with some of the dry signal beside it. */
    void load (Rig& rig, int slot, float pan) const
    {
        for (const auto& [stem, value] : patch.settings)
            rig.set (nodeID (stem, slot), value);

        rig.processor.setEffectType (slot, patch.type);
        rig.wire ({ { 0, slot }, { slot, 12 } });
        rig.set ({ { nodeID ("EFFECTPAN", slot), pan }, { "GLOBALDRYWET", 0.75f } });
    }

    /** What comes out after a transport start and a jump of the cutoffs. */
    static Signal play (Rig& rig, int slot, const Signal& input)
    {
        // Only fills the effect with signal and moves its LFO on; the output is thrown away.
        rig.render (input);
        rig.playHead.position->setIsPlaying (true);

        // Both are halved whatever the effect is: a filter patch goes from 3000 to 1500, a
        // decimator patch from 5000 to 2500. The rig is the same as before, so the jump meets an
        // effect that is already running.
        for (const auto& id : { nodeID ("FILTERCUTOFF", slot), nodeID ("CUTOFFDECIMATOR", slot) })
            rig.set (id, rig.get (id) / 2.0f);

        return rig.render (input);
    }

    static void setOtherwise (juce::AudioProcessorParameter& parameter)
    {
        // Works on the normalised value and moves it by at least 0.3 of the range: 0.49 becomes
        // 0.8, and 0.5 becomes 0.2. A toggle changes sides.
        parameter.setValueNotifyingHost (parameter.getValue() < 0.5f ? 0.8f : 0.2f);
    }

    const Patch& patch = patches[GetParam()];
};

TEST_P (Slot, TheLastSoundsLikeTheFirstWhateverElseIsSetOrRuns)
{
    Rig alone, crowded;

    // Has to come before load, which then writes the patch's own settings over these.
    for (auto* parameter : crowded.processor.getParameters())
        setOtherwise (*parameter);

    load (alone, 1, 0.3f);
    load (crowded, 11, 0.3f);

    // All other slots run the same effect, into dead ends.
    auto routing = crowded.processor.getRouting();

    for (int slot = 1; slot <= 10; ++slot)
    {
        crowded.processor.setEffectType (slot, patch.type);
        // The first index is the source, so In feeds slots 1 to 10 while none of them gets a cable
        // onwards. The matrix was read after load, which keeps the path through slot 11 in it.
        routing[0][slot] = 1;
    }

    crowded.processor.seyEffectmatrixProcessor (routing);

    // No tolerance is given: slot 11 beside ten running copies must match a lone slot 1 to the
    // last bit.
    EXPECT_EQ (maxDifference (play (crowded, 11, noise (length)), play (alone, 1, noise (length))), 0.0f);

    for (auto* rig : { &alone, &crowded })
        rig->render (constant (512, 0.0f));

    // The levels are read after 512 samples of silence, so the way they fall has to agree too.
    EXPECT_EQ (crowded.processor.getLevel (11, 1), alone.processor.getLevel (1, 1));
}

TEST_P (Slot, EverySettingIsHeard)
{
    Rig reference;
    load (reference, 1, 0.0f);
    const auto expected = play (reference, 1, noise (length));

    for (const auto& [stem, value] : patch.settings)
    {
        // A fresh rig for each setting, so that one change at a time is measured. A stem that the
        // effect ignores in this mode fails here, while one missing from the table would show in
        // the test above.
        Rig rig;
        load (rig, 1, 0.0f);
        setOtherwise (rig.parameter (nodeID (stem, 1)));
        EXPECT_GT (maxDifference (play (rig, 1, noise (length)), expected), 1.0e-3f) << stem;
    }
}

TEST_P (Slot, EachChannelSoundsAsItWouldAlone)
{
    Rig stereo;
    load (stereo, 1, 0.0f);

    // The reverb's room is common to both channels; its dry path is not.
    stereo.set ("REVERBWETLEVEL1", 0.0f);
    // Saved before play, which halves the cutoffs. With a state saved afterwards the mono rigs
    // would halve them twice, from 3000 to 750 instead of 1500.
    const auto state = stereo.saveState();
    const auto output = play (stereo, 1, noise (length));

    for (const auto channel : { 0, 1 })
    {
        Rig mono;
        mono.restoreState (state);
        EXPECT_LT (maxDifference (play (mono, 1, channelOf (noise (length), channel)), channelOf (output, channel)),
                   1.0e-6f)
            << channel;
    }
}

INSTANTIATE_TEST_SUITE_P (Effect, Slot, testing::Range (0, (int) std::size (patches)),
                          [] (const auto& test) { return patches[test.param].name; });
} // namespace
