/*
 * Tests the built plug-in and the command-line host from outside. For each test Installed copies
 * both into a temporary folder and has a Rig write two presets into the bundle, Defaults and Half,
 * which become programs 1 and 2. Some tests load the bundle through HostedPlugin; the others write
 * in.wav, call run, and then read out.wav or look at what was printed. Sound is compared with a
 * Rig's render or with a known gain.
 */
#include "host/HostedPlugin.h"
#include "tests/support/Rig.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
/** A copy of the built VST3 and the offline host, with two presets in the bundle. */
struct Installed : testing::Test
{
    Installed()
    {
        const juce::File built (ZEL_HOST_PROGRAM);
        // These are EXPECT and not ASSERT because GoogleTest's fatal assertions return from the
        // function, which a constructor does not allow.
        EXPECT_TRUE (host.getParentDirectory().createDirectory());
        EXPECT_TRUE (built.copyFileTo (host) && host.setExecutePermission (true));
        EXPECT_TRUE (built.getSiblingFile ("VST3/ZelMultiEffect.vst3/Contents")
                         .copyDirectoryTo (bundle.getChildFile ("Contents")));

        Rig author (bundle.getChildFile ("ZelMultiEffectPresets.json"));
        author.processor.addPresetFromParameters ("Defaults");
        // A direct cable at half volume marks the second preset, so that tests can tell by a gain
        // or by the cable's value that it was loaded.
        author.wire ({ { 0, 12 } });
        author.set ("PAREFFECTCONNVOL0-12", 0.5f);
        author.processor.addPresetFromParameters ("Half");
    }

    void writeInput (const Signal& signal) const
    {
        // At 32 bits JUCE writes float samples, so nothing is rounded and renders can be compared
        // exactly. The writer takes over the released stream and completes the file when it is
        // destroyed at the end of the function.
        const std::unique_ptr<juce::AudioFormatWriter> writer (
            juce::WavAudioFormat().createWriterFor ((folder / "in.wav").createOutputStream().release(), testRate,
                                                    (unsigned) signal.getNumChannels(), 32, {}, 0));
        writer->writeFromAudioSampleBuffer (signal, 0, signal.getNumSamples());
    }

    Signal readOutput() const
    {
        const std::unique_ptr<juce::AudioFormatReader> reader (
            juce::WavAudioFormat().createReaderFor ((folder / "out.wav").createInputStream().release(), true));
        Signal signal ((int) reader->numChannels, (int) reader->lengthInSamples);
        reader->read (&signal, 0, signal.getNumSamples(), 0, true, true);
        return signal;
    }

    /** Runs the host in the folder, and returns its exit code and all that it printed. */
    std::pair<juce::uint32, juce::String> run (const juce::String& arguments) const
    {
        juce::ChildProcess process;
        // The folder goes in as $0, within quotes, so that spaces in its path do no harm, while
        // the arguments are left for the shell to split.
        process.start (juce::StringArray { "sh", "-c", "cd \"$0\" && bin/zel-host " + arguments,
                                           folder.folder.getFullPathName() });
        // Reads to the end before waiting, because a child that fills its pipe would block and not
        // finish.
        const auto printed = process.readAllProcessOutput();
        process.waitForProcessToFinish (-1);
        return { process.getExitCode(), printed };
    }

    const std::pair<juce::uint32, juce::String> quietSuccess { 0, "" };
    // Declared before the two paths, because members are initialised in that order and both are
    // built from it.
    const TemporaryFolder folder;
    const juce::File host = folder / "bin/zel-host", bundle = folder / "bin/VST3/ZelMultiEffect.vst3";
};

TEST_F (Installed, AHostFindsTheParametersAndThePrograms)
{
    const HostedPlugin plugin (bundle);
    const auto description = plugin.get().getPluginDescription();

    EXPECT_EQ (description.name, "ZelMultiEffect");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_FALSE (plugin.get().acceptsMidi() || plugin.get().producesMidi());
    EXPECT_EQ (listPresets (plugin.get()), "Defaults,Half");

    const Rig rig;
    const auto& hosted = plugin.get().getParameters();
    ASSERT_EQ (hosted.size(), 1150 + 2) << "JUCE adds a bypass and a program parameter";

    for (const auto* parameter : rig.processor.getParameters())
        EXPECT_EQ (hosted[parameter->getParameterIndex()]->getName (100), parameter->getName (100));
}

TEST_F (Installed, TheStateSurvivesIntoANewInstance)
{
    const HostedPlugin first (bundle), second (bundle);
    first.selectProgram (2);
    first.setParameter ("CHORUSRATE7", 12.5);

    auto block = noise (64);
    juce::MidiBuffer midi;
    first.get().prepareToPlay (testRate, 64);
    // VST3 hands parameter changes to the processor along with a block, so one is processed before
    // the state is read.
    first.get().processBlock (block, midi);

    juce::MemoryBlock state;
    first.get().getStateInformation (state);
    second.get().setStateInformation (state.getData(), (int) state.getSize());

    EXPECT_EQ (second.getParameter ("CHORUSRATE7").getCurrentValueAsText(), "12.50");
    EXPECT_EQ (second.getParameter ("PAREFFECTCONNVOL0-12").getCurrentValueAsText(), "0.50");
}

/** A debug build of JUCE objects if a parameter store's timer finds it half built. */
TEST_F (Installed, InstancesAreBuiltUndisturbedBesideARunningOne)
{
    const HostedPlugin running (bundle);

    for (int i = 0; i < 20; ++i)
        HostedPlugin { bundle };
}

TEST_F (Installed, ARestoreOutlastsTheProgramSelectedJustBeforeIt)
{
    const HostedPlugin plugin (bundle);
    plugin.get().prepareToPlay (testRate, 64);

    const auto measureGain = [&]
    {
        Signal block;
        juce::MidiBuffer midi;

        for (int i = 0; i < 4; ++i)
        {
            block = constant (64, 1.0f);
            plugin.get().processBlock (block, midi);
        }

        return lastSample (block);
    };

    plugin.setParameter ("GLOBALMIXVOLUME", -20.0);
    // The gain itself is not needed here; the blocks bring the new volume to the processor before
    // its state is saved.
    measureGain();
    juce::MemoryBlock state;
    plugin.get().getStateInformation (state);

    // No block runs between these two calls, so the program change may still be on its way when
    // the state arrives. Applied late, it would replace the restored settings.
    plugin.selectProgram (2);
    plugin.get().setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_NEAR (measureGain(), 0.095f, 1.0e-6f);
    EXPECT_EQ (plugin.getParameter ("GLOBALMIXVOLUME").getCurrentValueAsText(), "-20.00");
}

TEST_F (Installed, TheOfflineHostRendersWhatTheProcessorDoes)
{
    writeInput (noise (10'000));
    ASSERT_EQ (run ("in.wav out.wav --block 100 --bpm 171 --set EFFECTCONN0-8=1 --set EFFECTCONN8-12=1 "
                    "--set TREMOLOSYNC8=1 --set TREMOLOFREQSYNC8=2 --set GLOBALMIXVOLUME=-7.5"),
               quietSuccess);

    Rig rig;
    rig.playHead.position->setBpm (171.0);
    rig.set ({ { "EFFECTCONN0-8", 1.0f },
               { "EFFECTCONN8-12", 1.0f },
               { "TREMOLOSYNC8", 1.0f },
               { "TREMOLOFREQSYNC8", 2.0f },
               { "GLOBALMIXVOLUME", -7.5f } });

    const auto output = readOutput();
    ASSERT_EQ (output.getNumSamples(), 10'000);
    // Both sides use blocks of 100 and the same tempo, and the result must agree to the last bit.
    EXPECT_EQ (maxDifference (output, rig.render (noise (10'000), 100)), 0.0f);
}

TEST_F (Installed, TheOfflineHostAppliesSettingsOnTopOfAProgramInMono)
{
    writeInput (constant (2000, 1.0f, 1));
    // The setting stands before the program on the command line and must still win. Half's cable
    // gives 0.5 and -20 dB a tenth of that, hence 0.05.
    ASSERT_EQ (run ("in.wav out.wav --set GLOBALMIXVOLUME=-20 --program 2"), quietSuccess);
    EXPECT_EQ (readOutput().getNumChannels(), 1);
    EXPECT_NEAR (lastSample (readOutput()), 0.05f, 1.0e-6f);
}

TEST_F (Installed, TheOfflineHostExplainsAMistakeInOneLineAndLeavesNoOutput)
{
    const std::pair<const char*, const char*> cases[] = {
        { "missing.wav out.wav", "missing.wav" },
        { "bin/zel-host out.wav", "not a mono or stereo WAV" },
        { "in.wav nowhere/out.wav", "cannot write" },
        { "in.wav bin", "cannot write" },
        { "bin/cut.wav out.wav", "shorter than its header" },
        { "in.wav", "OUT.wav" },
        { "in.wav out.wav --set NOSUCH=1", "NOSUCH" },
        { "in.wav out.wav --set CHORUSRATE1=fast", "fast" },
        { "in.wav out.wav --set CHORUSRATE1=31", "0 to 30" },
        { "in.wav out.wav --set DISTMODE1=1.5", "whole number from 0 to 11" },
        { "in.wav out.wav --program 3", "no program 3" },
        { "in.wav out.wav --bpm nan", "--bpm" },
        { "in.wav out.wav --block", "--block" },
        { "in.wav out.wav --loud", "--loud" },
    };

    writeInput (noise (100));
    // 100 stereo samples of 4 bytes make 800 bytes of audio, so a file cut at 400 has a header
    // that promises more than follows. It lies in bin to stay out of the count below.
    writeBytes (folder / "bin/cut.wav", readBytes (folder / "in.wav").substr (0, 400));

    for (const auto& [arguments, mention] : cases)
    {
        const auto [exitCode, printed] = run (arguments);
        EXPECT_EQ (exitCode, 1u) << arguments;
        EXPECT_TRUE (printed.contains (mention) && ! printed.trimEnd().containsChar ('\n')) << printed;
        // Counts what lies directly in the folder, where in.wav is the one file allowed; a partly
        // written output would make it two.
        EXPECT_EQ (folder.folder.getNumberOfChildFiles (juce::File::findFiles), 1) << arguments;
    }
}
} // namespace
