/*
 * Checks how the processor offers its stored presets to a host as programs. Program 0 is Init and
 * the presets count from 1, so two presets make programs 0 to 2. The tests make the host's calls
 * on a Rig, then compare parameter values, the gain of a rendered signal, change messages and the
 * notifications a listener collected.
 */
#include "tests/support/Rig.h"

#include <thread>

namespace
{
// Both cables of the first preset have a gain of 0.5, so a signal through slot 3 leaves at 0.5 *
// 0.5 = 0.25. Its drive of 1e30 is out of range and ends up as 100, and its type for node 0 is
// ignored. The second preset has no values, so selecting it gives defaults.
const std::string twoPresets = R"({"Presets": [
    {"PresetName": "Through 3", "EFFECTTYPE3": 12, "EFFECTTYPE0": 5, "GLOBALDRYWET": 1, "DISTDRIVE1": 1e30,
     "EFFECTCONN0-3": 1, "EFFECTCONN3-12": 1, "PAREFFECTCONNVOL0-3": 0.5, "PAREFFECTCONNVOL3-12": 0.5},
    {"PresetName": "Last"}]})";

/** The indices of the parameters that the host is told about. */
struct HostListener final : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { told.push_back (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    // Filled without a lock, so the listener may only be attached while the test's own thread
    // drives the processor.
    std::vector<int> told;
};

TEST (Programs, TheHostSeesInitAndEveryPreset)
{
    EXPECT_EQ (Rig().processor.getNumPrograms(), 1);

    Rig rig (twoPresets);
    rig.processor.changeProgramName (1, "Renamed");
    EXPECT_EQ (rig.processor.getProgramName (0), "Init");
    EXPECT_EQ (listPresets (rig.processor), "Through 3,Last");
}

TEST (Programs, ASelectionIsHeardInTheNextBlock)
{
    Rig rig (twoPresets);
    ChangeCounter changes (rig.processor.stateChangedBroadcaster);
    // Prepares the processor and runs it on the old routing first, so that the selection has to
    // reach audio that is already playing.
    rig.getSteadyGain();

    rig.processor.setCurrentProgram (1);
    EXPECT_NEAR (rig.getSteadyGain(), 0.25f, 1.0e-6f);
    EXPECT_EQ (rig.processor.getCurrentProgram(), 1);
    // ChangeBroadcaster merges pending messages, so a selection that sets many parameters still
    // counts as one.
    EXPECT_EQ (changes.take(), 1);
    EXPECT_EQ (rig.get ("DISTDRIVE1"), 100.0f);
    EXPECT_EQ (rig.get ("EFFECTTYPE0"), 0.0f);
}

TEST (Programs, InitAndNumbersOutOfRangeChangeNothing)
{
    Rig rig (twoPresets);
    rig.processor.setCurrentProgram (2);
    rig.set ("CHORUSRATE1", 7.0f);
    ChangeCounter changes (rig.processor.stateChangedBroadcaster);

    // With two presets the last valid number is 2, so 3 is the first one past the end. Init is in
    // range and has a name, but selecting it must leave the knobs and the current program alone
    // too.
    for (const auto program : { 0, 3, -1, std::numeric_limits<int>::min() })
    {
        rig.processor.setCurrentProgram (program);
        EXPECT_EQ (rig.processor.getProgramName (program).isEmpty(), program != 0);
    }

    EXPECT_EQ (rig.processor.getCurrentProgram(), 2);
    EXPECT_EQ (rig.get ("CHORUSRATE1"), 7.0f);
    EXPECT_EQ (changes.take(), 0);
}

TEST (Programs, KnobsMovedAMomentAgoArePutBackInKeyOrderAndTheHostIsTold)
{
    Rig rig (twoPresets);
    rig.processor.setCurrentProgram (2);
    rig.saveState();
    rig.set ({ { "CHORUSDEPTH1", 1.0f }, { "CHORUSRATE2", 7.0f } });

    // Attached after the knobs were moved, so that told holds just what the second selection
    // sends. No message loop has run since the move, so the selection must compare with the knobs
    // as they are now.
    HostListener host;
    rig.processor.addListener (&host);
    rig.processor.setCurrentProgram (2);
    rig.processor.removeListener (&host);

    EXPECT_EQ (rig.get ("CHORUSRATE2"), 0.0f);
    EXPECT_EQ (host.told, (std::vector { 70, 1 }));
}

TEST (Programs, AVst3NeverReportsAProgramThatItsClientHasNotCounted)
{
    auto rig = Rig::wrappedAs (juce::AudioProcessor::wrapperType_VST3, twoPresets);

    rig.processor.addPresetFromParameters ("New");
    rig.processor.setCurrentProgram (2);
    EXPECT_EQ (rig.processor.getCurrentProgram(), 2);
    // The presets made programs 0 to 2 at construction, so the added one is number 3. It can be
    // selected, but is reported as 0.
    rig.processor.setCurrentProgram (3);
    EXPECT_EQ (rig.processor.getCurrentProgram(), 0);
}

TEST (Programs, OnlyARestoreOnTopOfQueuedValuesIsAnnouncedAgainAndOnlyOnce)
{
    auto rig = Rig::wrappedAs (juce::AudioProcessor::wrapperType_VST3, twoPresets);

    // Selecting on a thread of its own makes this a call from outside the message thread. The join
    // keeps the steps in order.
    const auto selectAsAHost = [&] { std::jthread ([&] { rig.processor.setCurrentProgram (1); }).join(); };
    const auto restore = [&] { rig.restoreState (makeStateBlock ("<ZelMultiEffect/>")); };

    const auto countToldInTwoBlocks = [&]
    {
        HostListener host;
        rig.processor.addListener (&host);
        rig.render (constant (512, 0.0f));
        rig.processor.removeListener (&host);
        return host.told.size();
    };

    // No block is rendered between the selection and the restore, so the selected values are still
    // queued when the restore arrives. The next round renders in between, and nothing is left to
    // announce again.
    selectAsAHost();
    restore();
    EXPECT_EQ (countToldInTwoBlocks(), 1150u);

    selectAsAHost();
    EXPECT_EQ (countToldInTwoBlocks(), 0u);
    restore();
    EXPECT_EQ (countToldInTwoBlocks(), 0u) << "the program's values had gone out";

    rig.processor.setCurrentProgram (1);
    restore();
    EXPECT_EQ (countToldInTwoBlocks(), 0u) << "nothing is queued on the message thread";
}

TEST (Programs, ResetRestoresEveryDefaultButTheTypesOfInAndOut)
{
    Rig rig, fresh;
    ChangeCounter changes (rig.processor.stateChangedBroadcaster);
    juce::Random random (1);
    rig.randomise (random);
    rig.getSteadyGain();

    // Both instances get the same two types, but only one is reset. Equal values afterwards show
    // that the reset kept these types and returned the rest to defaults.
    for (auto* r : { &rig, &fresh })
        r->set ({ { "EFFECTTYPE0", 4.0f }, { "EFFECTTYPE12", 5.0f } });

    rig.processor.resetAllParameters();
    EXPECT_EQ (rig.getAll(), fresh.getAll());
    EXPECT_EQ (rig.getSteadyGain(), fresh.getSteadyGain());
    EXPECT_EQ (changes.take(), 1);
}
} // namespace
