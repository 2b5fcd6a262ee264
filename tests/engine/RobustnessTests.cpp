/*
 * Feeds the processor, through a Rig, what a host may send but should not: NaNs, infinities, empty
 * or overlong blocks, senseless sample rates and random patches. The tests set parameters or
 * cables, render a signal and check its peak, its difference from a reference or the count of heap
 * allocations. EveryEffect repeats two such checks for effect types 1 to 11, in slot 11.
 * Comparisons with noise rely on it giving the same samples for the same arguments.
 */
#include "tests/support/Heap.h"
#include "tests/support/Rig.h"

namespace
{
constexpr auto infinity = std::numeric_limits<float>::infinity();
constexpr auto largest = std::numeric_limits<float>::max();

/** In, all slots in a random order, and Out, with random shortcuts and now and then a cycle. */
Cables makeRandomGraph (juce::Random& random)
{
    // In (0) and Out (12) stay at the two ends: before a slot is inserted the list has slot + 1
    // entries, so positions 1 to slot all lie between them.
    std::vector<int> order { 0, 12 };

    for (int slot = 1; slot <= 11; ++slot)
        order.insert (order.begin() + 1 + random.nextInt (slot), slot);

    Cables cables;

    // Neighbours in the order are always joined, so a path runs from In through all slots to Out.
    // Of the 66 other forward pairs about one in eight gets a shortcut. The 91 pairs that lead
    // back, or from a node to itself, get a cable one time in 600, so about one graph in seven has
    // a cycle.
    for (size_t from = 0; from < order.size(); ++from)
        for (size_t to = 0; to < order.size(); ++to)
            if (to == from + 1 || random.nextInt (to > from ? 8 : 600) == 0)
                cables.emplace_back (order[from], order[to]);

    return cables;
}

/** Random effects in a random graph, with most parameters at an end of their range. */
void scramble (Rig& rig, juce::Random& random)
{
    // The draw runs from -1 to 2 before clipping, so a third of the values become 0, a third 1,
    // and the rest spread between.
    for (auto* parameter : rig.processor.getParameters())
        parameter->setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, 3.0f * random.nextFloat() - 1.0f));

    for (int slot = 1; slot <= 11; ++slot)
        rig.processor.setEffectType (slot, (EffectType) random.nextInt (14));

    // Comes last because the cables are parameters too, and the first loop has just set them at
    // random.
    rig.wire (makeRandomGraph (random));
}

TEST (Robustness, ABlockBeforePreparationPassesThroughUntouched)
{
    Rig rig;
    auto block = noise (100);
    juce::MidiBuffer midi;

    rig.processor.processBlock (block, midi);

    for (const auto senselessRate : { 0.0, 1.0e9 })
    {
        rig.processor.prepareToPlay (senselessRate, 0);
        rig.processor.processBlock (block, midi);
    }

    EXPECT_EQ (maxDifference (block, noise (100)), 0.0f);
}

TEST (Robustness, AnOverlongBlockSoundsLikeShortOnes)
{
    const auto input = sine (seconds (2.5), 100.0);

    // Prepared for 256 samples, the first rig gets a far longer block than it was promised;
    // prepared for the full length, it gets exactly that. Both must match a rig that renders in
    // the default block size.
    for (const auto preparedSize : { 256, input.getNumSamples() })
    {
        for (const auto type : { EffectType::pitchShifter, EffectType::combFilter })
        {
            Rig inOneBlock, inShortBlocks;
            inOneBlock.prepare (testRate, preparedSize);

            for (auto* rig : { &inOneBlock, &inShortBlocks })
                rig->insert (type, { { "PITCHVALUE1", 0.3f } });

            EXPECT_LT (maxDifference (inOneBlock.render (input, input.getNumSamples()), inShortBlocks.render (input)),
                       1.0e-4f);
        }
    }
}

struct EveryEffect : testing::TestWithParam<int>
{
    static void insert (Rig& rig)
    {
        rig.insert ((EffectType) GetParam(), { { "PITCHVALUE11", 0.5f }, { "DELAYTIMEDELAY11", 0.02f } }, 11);
    }
};

TEST_P (EveryEffect, HearsTheHostsNansAndInfinitiesAsSilence)
{
    auto poisoned = noise (8192), clean = poisoned;

    // index % 20 / 10 picks the channel: 10 gives 1, while 20 and 300 give 0. The NaN so lands in
    // the second channel and both infinities in the first.
    for (const auto& [index, value] : { std::pair { 10, std::nanf ("") }, { 20, infinity }, { 300, -infinity } })
    {
        poisoned.setSample (index % 20 / 10, index, value);
        clean.setSample (index % 20 / 10, index, 0.0f);
    }

    Rig rig, reference;

    for (auto* r : { &rig, &reference })
    {
        insert (*r);
        r->set ("GLOBALDRYWET", 0.5f);
    }

    EXPECT_EQ (maxDifference (rig.render (poisoned), reference.render (clean)), 0.0f);
}

TEST_P (EveryEffect, RecoversFromAnOverflowWithoutAllocating)
{
    Rig rig;
    insert (rig);
    rig.set ({ { "GLOBALMIXVOLUME", 6.0f }, { "DISTMODE11", 11.0f }, { "DELAYFEEDBACKDELAY11", 0.8f } });

    auto overload = generate (seconds (0.2), [] (int i) { return i % 960 < 480 ? largest : -largest; });
    const auto allocationsBefore = countAllocations();
    // Moved in, because copying the signal would allocate and be counted against the processor.
    const auto output = rig.render (std::move (overload));
    EXPECT_EQ (countAllocations(), allocationsBefore);
    EXPECT_LT (peak (output), infinity);

    // Whatever is left dies away, and is never a NaN that would keep the slot silent.
    rig.render (constant (seconds (0.5), 0.0f));
    const auto resumed = rig.render (noise (seconds (0.2)));
    EXPECT_GT (resumed.getMagnitude (seconds (0.19), 256), 1.0e-4f);
    EXPECT_TRUE (std::isfinite (rig.processor.getLevel (11, 0)));
}

INSTANTIATE_TEST_SUITE_P (Robustness, EveryEffect, testing::Range (1, 12),
                          [] (const auto& test) { return getEffectName ((EffectType) test.param).toStdString(); });

TEST (Robustness, AnEffectThatOverflowsIsSilentForThatBlockOnly)
{
    Rig rig;
    rig.insert (EffectType::distortion, { { "DISTMODE1", 11.0f } });

    auto block = constant (256, 0.5f);
    // One huge but finite sample overflows in the effect. The whole block must then be silent,
    // even the 200 samples before it and the other channel, yet the next block must sound.
    block.setSample (0, 200, 1.0e30f);
    EXPECT_EQ (peak (rig.render (block)), 0.0f);
    EXPECT_GT (peak (rig.render (constant (256, 0.5f))), 0.001f);
}

TEST (Robustness, ALowPassThatOverflowsForgetsIt)
{
    for (const auto type : { EffectType::filter, EffectType::decimator })
    {
        Rig rig;
        rig.insert (type, { { "FILTERQ11", 0.9f } }, 11);
        EXPECT_EQ (peak (rig.render (constant (256, largest))), 0.0f) << "its overshoot is infinite";
        EXPECT_EQ (peak (rig.render (constant (256, 0.0f))), 0.0f);
    }
}

TEST (Robustness, ATailEndsInSilenceAndNotInDenormals)
{
    Rig rig;
    rig.insert (EffectType::filter);
    const auto tail = rig.render (impulse (seconds (0.5)));
    const auto isDenormal = [] (float sample) { return std::fpclassify (sample) == FP_SUBNORMAL; };

    EXPECT_EQ (lastSample (tail), 0.0f);
    EXPECT_EQ (std::count_if (tail.getReadPointer (0), tail.getReadPointer (0) + seconds (0.5), isDenormal), 0);
}

TEST (Robustness, ANanFromTheHostLeavesEveryParameterInItsRange)
{
    Rig rig;
    rig.wireInSeries();

    for (auto* parameter : rig.processor.getParameters())
    {
        // A debug build of JUCE rightly objects to the value itself, before the plug-in gets to see it.
        testing::internal::CaptureStderr();
        parameter->setValueNotifyingHost (std::nanf (""));
        testing::internal::GetCapturedStderr();

        // A NaN fails both comparisons, whereas a check for lying outside the range would let it
        // through.
        ASSERT_TRUE (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f) << parameter->getName (100);
    }

    // The loop has sent a NaN to the cables as well, so they are laid again before checking that
    // sound still passes.
    rig.wireInSeries();
    EXPECT_GT (peak (rig.render (noise (4096))), 0.0f);
}

TEST (Robustness, PreparingAgainEmptiesTheDelaysButNotTheShortRings)
{
    const std::pair<EffectType, bool> cases[] = { { EffectType::reverb, false },
                                                  { EffectType::delay, false },
                                                  { EffectType::vibrato, false },
                                                  { EffectType::pitchShifter, true },
                                                  { EffectType::combFilter, true } };

    for (const auto& [type, keepsItsSignal] : cases)
    {
        Rig rig;
        rig.insert (type, { { "PITCHVALUE1", 0.5f } });
        rig.render (noise (seconds (5.0)));
        rig.prepare();
        EXPECT_EQ (peak (rig.render (constant (2048, 0.0f))) > 1.0e-4f, keepsItsSignal) << getEffectName (type);
    }
}

TEST (Robustness, RandomPatchesStayFiniteAndNeverAllocate)
{
    juce::Random random (1);
    juce::MidiBuffer midi;
    Rig rig;
    int numAudible = 0;

    for (const auto sampleRate : { 8000.0, 192000.0, 22050.0, 44100.0, 96000.0, 48000.0 })
    {
        const auto allocationsBeforePreparing = countAllocations();
        rig.prepare (sampleRate, 1 + random.nextInt (1024));
        ASSERT_GT (countAllocations(), allocationsBeforePreparing) << "the counter works";

        for (int patch = 0; patch < 15; ++patch)
        {
            scramble (rig, random);
            rig.playHead.position->setBpm (20.0 + 300.0 * random.nextDouble());
            rig.playHead.position->setIsPlaying (random.nextBool());

            for (int i = 0; i < 12; ++i)
            {
                // Up to 1499 samples, while the rig was prepared for 1 to 1024, so a block may be
                // empty or too long. Patches alternate between mono and stereo.
                auto block = noise (random.nextInt (1500), 1 + patch % 2);
                block.applyGain (4.0f);

                // Counted around processBlock alone, since making the noise allocates.
                const auto allocationsBefore = countAllocations();
                rig.processor.processBlock (block, midi);
                ASSERT_EQ (countAllocations(), allocationsBefore);
                ASSERT_LT (peak (block), infinity);
                numAudible += peak (block) > 0.0f ? 1 : 0;
            }
        }
    }

    // 6 rates with 15 patches of 12 blocks make 1080 blocks. Without this bound, a processor that
    // had gone silent for good would pass.
    EXPECT_GT (numAudible, 500);
}

TEST (Robustness, APreparedInstanceHoldsAtMost80Megabytes)
{
    const auto before = getHeapBytes();
    const auto rig = std::make_unique<Rig>();
    rig->prepare (48000.0, 512);

    const auto megabytes = (double) (getHeapBytes() - before) / 1.0e6;
    RecordProperty ("megabytes", (int) megabytes);
    // The lower bound shows that the measure works: a reading of 0 would pass the upper one.
    EXPECT_GT (megabytes, 10.0);
    EXPECT_LT (megabytes, 80.0);
}
} // namespace
