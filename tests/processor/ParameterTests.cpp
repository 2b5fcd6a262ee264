/*
 * Pins down what a host sees of the plug-in: the order, IDs, kinds, ranges and defaults of its
 * parameters, the skew of the cutoffs and the channel layouts it accepts. describe turns a
 * parameter into one line of text, which is compared with a table row at a fixed index, so adding,
 * moving or renaming a parameter shows up as a mismatch. One test measures the heap instead, while
 * values change again and again.
 */
#include "tests/support/Heap.h"
#include "tests/support/Rig.h"

namespace
{
/** A parameter as a host shows it: its name, kind, range and default. */
std::string describe (const juce::AudioProcessorParameter& p)
{
    // A bool counts as discrete too, so it has to be asked for first. An AudioParameterInt doesn't
    // report itself as discrete and is told from a float by its type alone.
    const juce::String kind = p.isBoolean()                                                  ? "bool"
                              : p.isDiscrete()                                               ? "choice"
                              : dynamic_cast<const juce::AudioParameterInt*> (&p) != nullptr ? "int"
                                                                                             : "float";

    // 0 and 1 are the ends of the normalised range. The parameter makes the text itself, so the
    // rows also fix the number of decimals: a cutoff reads "20000", a rate "30.00". The 100s are
    // maximum lengths.
    return (p.getName (100) + " " + kind + ": " + p.getText (0.0f, 100) + " to " + p.getText (1.0f, 100) + ", "
            + p.getText (p.getDefaultValue(), 100))
        .toStdString();
}

// These are slot 1's rows, in index order. The other slots reuse them with another number, so one
// more row here stands for 11 more parameters.
constexpr const char* slotOne[] = {
    "CHORUSRATE1 float: 0.00 to 30.00, 0.50",
    "CHORUSDEPTH1 float: 0.00 to 1.00, 0.30",
    "CHORUSDELAY1 float: 1.00 to 50.00, 1.00",
    "CHORUSFEEDBACK1 float: -0.99 to 0.99, 0.60",
    "CHORUSMIX1 float: 0.00 to 1.00, 1.00",
    "REVERBROOMSIZE1 float: 0.00 to 1.00, 0.30",
    "REVERBDAMPING1 float: 0.00 to 1.00, 0.40",
    "REVERBWETLEVEL1 float: 0.00 to 1.00, 0.50",
    "REVERBDRYLEVEL1 float: 0.00 to 1.00, 0.50",
    "REVERBWIDTH1 float: 0.00 to 1.00, 0.40",
    "REVERBINST1 bool: Off to On, Off",
    "DELAYDREYWETDELAY1 float: 0.00 to 1.00, 0.40",
    "DELAYTIMEDELAY1 float: 0.00 to 1.00, 0.50",
    "DELAYTIMEDELAYSYNC1 choice: 1/32 to 1, 1/12",
    "DELAYFEEDBACKDELAY1 float: 0.00 to 1.00, 0.40",
    "DELAYSYNC1 bool: Off to On, Off",
    "PHASERDEPTH1 float: 0.00 to 0.99, 0.65",
    "PHASERPEEDBAC1 float: -0.99 to 0.99, 0.75",
    "PHASERMIX1 float: -1.00 to 1.00, 1.00",
    "PHASERDECAY1 float: 0.00 to 100.00, 90.00",
    "PHASERRATE1 float: 0.00 to 5.00, 1.00",
    "DISTMODE1 choice: ByPass to Waveshaper 2, AnalogClip 1",
    "DISTDRIVE1 float: 1.00 to 100.00, 15.00",
    "DISTMIX1 float: -1.00 to 1.00, 1.00",
    "DISTTRESHOLD1 float: 0.02 to 1.00, 1.00",
    "DISTCUTOFF1 float: 100 to 20000, 20000",
    "PITCHVALUE1 float: -3.00 to 3.00, 0.00",
    "PITCHMUSICALSET1 bool: Off to On, Off",
    "PITCHMUSICALOCTAVE1 int: -3 to 3, 0",
    "PITCHMUSICALFINE1 int: -12 to 12, 0",
    "RATEDECIMATOR1 float: 1.00 to 30.00, 10.00",
    "BITDECIMATOR1 int: 1 to 16, 16",
    "CUTOFFDECIMATOR1 float: 100 to 20000, 20000",
    "COMBFILTERDELAY1 float: 0.00 to 10.00, 5.00",
    "COMBFILTERLFOWAVE1 choice: SIN to INV, SIN",
    "COMBFILTERLFOFREQ1 float: 0.00 to 50.00, 2.00",
    "COMBFILTERDEPTH1 float: 0.00 to 1.00, 0.50",
    "COMBFILTERSYNC1 bool: Off to On, Off",
    "COMBFILTERLFOFREQSYNC1 choice: 1/32 to 1, 1/12",
    "REPEATERDIVIDE1 int: 1 to 64, 1",
    "PITCHSLIDEVALUE1 float: -3.00 to 3.00, 0.00",
    "REPEATEFADOUT1 float: 0.00 to 10.00, 0.01",
    "FILTERAPPLYEFFECT1 bool: Off to On, Off",
    "TREMOLOFWAVE1 choice: SIN to INV, SIN",
    "TREMOLOFREQ1 float: 0.00 to 50.00, 2.00",
    "TREMOLODEPTH1 float: 0.00 to 1.00, 0.50",
    "TREMOLOOFFSET1 float: -1.00 to 1.00, 0.00",
    "TREMOLOSYNC1 bool: Off to On, Off",
    "TREMOLOFREQSYNC1 choice: 1/32 to 1, 1/12",
    "RINGLOFWAVE1 choice: SIN to INV, SIN",
    "RINGLOFREQ1 float: 0.00 to 10000.00, 0.01",
    "RINGODEPTH1 float: 0.00 to 1.00, 0.30",
    "RINGMUSICALSET1 bool: Off to On, Off",
    "RINGMUSICALNOTE1 choice: C to B, C",
    "RINGMUSICALOCTAVE1 int: 2 to 9, 2",
    "RINGMUSICALFINE1 float: -100.00 to 100.00, 0.00",
    "VIBRATOLFOWAVE1 choice: SIN to INV, SIN",
    "VIBRATOINTERPOLATION1 choice: None to Cubic, None",
    "VIBRATOLFOFREQ1 float: 0.00 to 40.00, 2.00",
    "VIBRATOWIDTH1 float: 0.00 to 1.00, 0.10",
    "FILTERCUTOFF1 float: 20 to 20000, 400",
    "FILTERQ1 float: 0.01 to 0.99, 0.20",
    "FILTERTYPE1 choice: LowPass to NoFilter, LowPass",
    "FILTERLFOFREQ1 float: 0.00 to 10.00, 1.00",
    "FILTERLFODEPTH1 float: 0.00 to 10.00, 0.01",
    "FILTERLFOWAVETYPE1 choice: SIN to INV, SIN",
    "FILTERLFOSYNC1 bool: Off to On, Off",
    "FILTERLFOSYNCFREQ1 choice: 1/32 to 1, 1/12",
    "FILTERLFOOFSET1 float: -1.00 to 1.00, 0.00",
    "EFFECTPAN1 float: -1.00 to 1.00, 0.00",
};

TEST (Parameters, EverySlotHasTheSameSeventyInOrder)
{
    const Rig rig;
    const auto& parameters = rig.processor.getParameters();
    ASSERT_EQ (parameters.size(), 1150);

    // The default of FILTERCUTOFF doubles from slot to slot, starting at 400, until 25600 would
    // pass the top of the range and 20000 takes over from slot 7 on.
    const int cutoffs[] = { 400, 800, 1600, 3200, 6400, 12800, 20000, 20000, 20000, 20000, 20000 };
    int index = 0;

    for (int slot = 1; slot <= 11; ++slot)
    {
        for (const juce::String row : slotOne)
        {
            // The first "1 " in a row is the end of its ID, and ", 400" occurs only in the
            // FILTERCUTOFF row. For slot 3 that row becomes "FILTERCUTOFF3 float: 20 to 20000,
            // 1600".
            const auto expected = row.replaceFirstOccurrenceOf ("1 ", juce::String (slot) + " ")
                                      .replace (", 400", ", " + juce::String (cutoffs[slot - 1]));
            EXPECT_EQ (describe (*parameters[index++]), expected.toStdString());
        }
    }
}

TEST (Parameters, TheGraphAndTheGlobalsFollowTheSlots)
{
    // The slots take 11 * 70 = 770 places. From 786 on, a volume and a switch alternate for each
    // connection, so EFFECTCONNa-b is at 786 + 2 * (13 * a + b) + 1: 0-12 gives 811 and 12-0 gives
    // 1099. The coordinates follow from 1124 as 13 pairs, which end at 1149, the last index.
    const std::pair<int, const char*> cases[] = {
        { 770, "EFFECTTYPE0 float: 0.00 to 13.00, 0.00" }, { 782, "EFFECTTYPE12 float: 0.00 to 13.00, 12.00" },
        { 783, "EFFECTDRYWET float: 0.00 to 1.00, 1.00" }, { 784, "GLOBALMIXVOLUME float: -48.00 to 6.00, -3.00" },
        { 785, "GLOBALDRYWET float: 0.00 to 1.00, 1.00" }, { 786, "PAREFFECTCONNVOL0-0 float: 0.01 to 1.00, 0.95" },
        { 811, "EFFECTCONN0-12 int: 0 to 1, 1" },          { 1099, "EFFECTCONN12-0 int: 0 to 1, 0" },
        { 1123, "EFFECTCONN12-12 int: 0 to 1, 0" },        { 1124, "XCOORD0 int: 0 to 10000, 100" },
        { 1125, "YCOORD0 int: 0 to 10000, 50" },           { 1129, "YCOORD2 int: 0 to 10000, 250" },
        { 1146, "XCOORD11 int: 0 to 10000, 900" },         { 1147, "YCOORD11 int: 0 to 10000, 300" },
        { 1148, "XCOORD12 int: 0 to 10000, 950" },
    };

    const Rig rig;

    for (const auto& [index, expected] : cases)
        EXPECT_EQ (describe (*rig.processor.getParameters()[index]), expected);

    for (const auto* p : rig.processor.getParameters())
    {
        EXPECT_EQ (&rig.parameter (p->getName (100)), p) << "the name is the ID";
        EXPECT_EQ (p->getVersionHint(), 1);
    }
}

TEST (Parameters, CutoffsAreSkewedToTheirGeometricMiddle)
{
    // Position 0.5 gives the geometric mean of the ends: sqrt (100 * 20000) is about 1414, sqrt
    // (20 * 20000) about 632. On a power curve, 0.25 then gives the square of the middle's share:
    // 1314 / 19900 is 0.066, and 0.066 * 0.066 * 19900 + 100 is about 187. The results are whole
    // hertz, so they can be compared exactly.
    const std::tuple<const char*, float, float> cases[] = {
        { "DISTCUTOFF1", 0.25f, 187.0f },  { "DISTCUTOFF1", 0.5f, 1414.0f },  { "CUTOFFDECIMATOR1", 0.75f, 6542.0f },
        { "FILTERCUTOFF1", 0.25f, 39.0f }, { "FILTERCUTOFF1", 0.5f, 632.0f }, { "FILTERCUTOFF1", 0.75f, 4724.0f },
    };

    const Rig rig;

    for (const auto& [id, position, hertz] : cases)
        EXPECT_EQ (rig.parameter (id).convertFrom0to1 (position), hertz) << id;
}

TEST (Parameters, AutomationDoesNotGrowTheHeap)
{
    Rig rig;
    juce::Random random (1);

    const auto automate = [&] (int numFlushes)
    {
        for (int i = 0; i < numFlushes; ++i)
        {
            rig.randomise (random);
            // copyState writes the changed values into the state tree, so each round covers that
            // flush as well as the setting of values.
            rig.processor.apvts.copyState();
        }
    };

    // The first rounds may allocate things that stay, so they run before the baseline is taken.
    // The next 50 may add less than 500,000 bytes in all, 10,000 a round or under 9 for each of
    // the 1150 parameters.
    automate (5);
    const auto before = getHeapBytes();
    automate (50);
    EXPECT_LT (getHeapBytes(), before + 500'000);
}

TEST (Buses, OnlyMatchingMonoOrStereoIsAccepted)
{
    using Set = juce::AudioChannelSet;
    // Two discrete channels are turned down though stereo has as many, so the type of a layout
    // matters and not just its channel count.
    const std::tuple<Set, Set, bool> cases[] = {
        { Set::mono(), Set::mono(), true },
        { Set::stereo(), Set::stereo(), true },
        { Set::mono(), Set::stereo(), false },
        { Set::stereo(), Set::mono(), false },
        { Set::disabled(), Set::stereo(), false },
        { Set::disabled(), Set::disabled(), false },
        { Set::discreteChannels (2), Set::discreteChannels (2), false },
        { Set::create5point1(), Set::create5point1(), false },
    };

    const Rig rig;

    for (const auto& [input, output, accepted] : cases)
        EXPECT_EQ (rig.processor.checkBusesLayoutSupported ({ { input }, { output } }), accepted)
            << input.getDescription() << " to " << output.getDescription();
}
} // namespace
