/*
 * Feeds randomly damaged state blocks and preset files to a plug-in with random settings, then
 * checks its parameters and the sound it renders. Each test saves good data once, damages a fresh
 * copy of it in each round and loads that into the same instance, so whatever one mutant leaves
 * behind carries over to the next.
 */
#include "tests/support/Rig.h"

// Damaged data, from a fixed seed: whatever comes of it, the plug-in carries on with finite output.
namespace
{
constexpr int numRuns = 4, mutantsPerRun = 400;

std::string mutate (std::string bytes, juce::Random& random)
{
    constexpr const char* tokens[] = {
        "nan",  "inf", "-", "1e999", "1e38", "99999999999", "\"", "'",   "<",    ">",
        "</a>", "&#",  "&", "[",     "]",    "{",           "}",  "\\u", "\xc3", "null"
    };
    const auto below = [&] (size_t limit) { return (size_t) random.nextInt ((int) limit); };

    // An erase or a cut can leave nothing, and below (0) has no valid result, so the edits stop
    // there.
    for (auto edits = 1 + below (4); edits > 0 && ! bytes.empty(); --edits)
    {
        const auto anywhere = below (bytes.size());
        // find gives npos when no point follows, which min turns into the last byte.
        const auto atANumber = std::min (bytes.find ('.', anywhere), bytes.size() - 1);
        const auto* token = tokens[below (std::size (tokens))];

        switch (below (8))
        {
            case 0: bytes[anywhere] = (char) below (256); break;
            case 1: bytes.erase (anywhere, below (40)); break;
            case 2: bytes.insert (anywhere, bytes.substr (below (bytes.size()), below (200))); break;
            case 3: bytes.insert (anywhere, token); break;
            case 4: bytes.resize (below (4) == 0 ? anywhere : bytes.size()); break;
            // Cases 5 to 7 put a token over the point and the byte before it: "0.5" may become
            // "nan5". The inner min keeps the start from going below 0.
            default: bytes.replace (atANumber - std::min<size_t> (atANumber, 1), 2, token); break;
        }
    }

    return bytes;
}

struct Mutation : testing::TestWithParam<int>
{
    Mutation()
    {
        rig.randomise (random);
        rig.wireInSeries();
    }

    bool isSound()
    {
        // NaN fails both comparisons, so it counts as out of range.
        const auto isInRange = [] (const auto* p) { return p->getValue() >= 0.0f && p->getValue() <= 1.0f; };
        return std::ranges::all_of (rig.processor.getParameters(), isInRange)
               && std::isfinite (peak (rig.render (noise (64))));
    }

    juce::Random random { GetParam() };
    Rig rig;
};

TEST_P (Mutation, StateBlocks)
{
    const auto block = rig.saveState();
    const std::string original (block.begin(), block.end());
    int numLoaded = 0;

    for (int i = 0; i < mutantsPerRun; ++i)
    {
        const auto mutant = mutate (original, random);
        // A value other than 0 after the restore can only have come from the block, so it counts
        // as a load. More than 20 of the 400 must load, or the test would say little about
        // accepted data.
        rig.set ("XCOORD0", 0.0f);
        rig.restoreState ({ mutant.data(), mutant.size() });
        ASSERT_TRUE (isSound()) << "mutant " << i;
        numLoaded += rig.get ("XCOORD0") != 0.0f ? 1 : 0;
    }

    EXPECT_GT (numLoaded, mutantsPerRun / 20);
}

TEST_P (Mutation, PresetFiles)
{
    rig.processor.addPresetFromParameters ("Original");
    const auto original = readBytes (rig.presetFile);
    int numLoaded = 0;

    for (int i = 0; i < mutantsPerRun; ++i)
    {
        writeBytes (rig.presetFile, mutate (original, random));

        if (PresetStore (rig.presetFile).size() == 0)
            continue;

        // A save takes in what the file holds by then, which spares preparing an instance for each mutant.
        ASSERT_TRUE (rig.processor.addPresetFromParameters ("Saved"));
        rig.processor.setCurrentProgram (1);
        ASSERT_TRUE (isSound()) << "mutant " << i;
        ++numLoaded;

        // Leaves one preset, so the list doesn't grow from mutant to mutant.
        while (rig.processor.getNumPresets() > 1)
            rig.processor.deletePreset (2);
    }

    EXPECT_GT (numLoaded, mutantsPerRun / 20);
}

INSTANTIATE_TEST_SUITE_P (Seed, Mutation, testing::Range (0, numRuns));
} // namespace
