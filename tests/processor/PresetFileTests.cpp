/*
 * Checks the preset file's exact text and the store behind it against loose and damaged input,
 * failed writes, links, and instances, threads and processes that share one file. Instances opened
 * on the same path each keep a list of their own, which may lag behind the file. A save or a
 * delete therefore has to merge its change into what the file holds by then, and the tests read
 * the file back to see what really got there.
 */
#include "processor/PresetFormat.h"
#include "tests/support/Rig.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::string_literals;

namespace
{
// The length goes along with the pointer, so text with a zero byte in it reaches the decoder
// whole.
std::optional<std::vector<ZelProgram>> decode (const std::string& text)
{
    return decodePresets ({ text.data(), text.size() });
}

void save (Rig& rig, std::initializer_list<const char*> names)
{
    for (const auto* name : names)
        EXPECT_TRUE (rig.processor.addPresetFromParameters (name));
}

TEST (PresetFile, HasTheExactText)
{
    Rig rig;
    save (rig, { "A \"b\"" });
    const auto text = readBytes (rig.presetFile);

    EXPECT_TRUE (text.starts_with ("{\r\n  \"Presets\": [\r\n    {\r\n      \"PresetName\": \"A \\\"b\\\"\",\r\n"
                                   "      \"CHORUSRATE1\": 0.5,\r\n      \"CHORUSRATE2\": 0.5,\r\n"));
    EXPECT_TRUE (text.ends_with ("      \"XCOORD12\": 950,\r\n      \"YCOORD12\": 50\r\n    }\r\n  ]\r\n}\0"s));
    // 1149 lines hold a key: PresetName and 1148 values, two fewer than there are parameters. The
    // other 5 breaks belong to the lines with brackets and braces; the last brace has none.
    EXPECT_EQ (std::count (text.begin(), text.end(), '\n'), 1149 + 5);

    // The file runs through the slots of one parameter before the next parameter, unlike the
    // host's order. 0.95 is stored as a float, so its nearest float value is what appears as a
    // double.
    for (const auto* neighbours :
         { "\"REVERBINST11\": 0.0,\r\n      \"EFFECTDRYWET\": 1.0,",
           "\"GLOBALMIXVOLUME\": -3.0,\r\n      \"GLOBALDRYWET\": 1.0,\r\n      \"EFFECTTYPE1\":",
           "\"EFFECTPAN11\": 0.0,\r\n      \"PAREFFECTCONNVOL0-0\": 0.949999988079071,",
           "\"EFFECTCONN0-12\": 1,\r\n      \"EFFECTCONN1-0\": 0," })
        EXPECT_NE (text.find (neighbours), std::string::npos) << neighbours;

    EXPECT_TRUE (rig.processor.deletePreset (1));
    EXPECT_EQ (readBytes (rig.presetFile), "{\r\n  \"Presets\": []\r\n}\0"s);
}

TEST (PresetFile, CarriesEveryValueAndAnyNameToTheNextInstance)
{
    const auto name = juce::String::fromUTF8 ("\\ \xc3\xa9 \xf0\x9f\x8e\xb8 [{");
    juce::Random random (1);
    Rig first;
    first.randomise (random);
    first.set ({ { "EFFECTTYPE0", 0.0f }, { "EFFECTTYPE12", 12.0f } });
    ASSERT_TRUE (first.processor.addPresetFromParameters (name));

    Rig second (first.presetFile);
    second.processor.setCurrentProgram (1);
    EXPECT_EQ (second.processor.getProgramName (1), name);
    EXPECT_EQ (second.getAll(), first.getAll());
}

TEST (PresetFile, ConvertsLooseValues)
{
    // Numbers and numeric text are cut to whole numbers: 0.9 is 0, 1.7 is 1 and "400.9px" is 400.
    // null gives 0, while "nan" and 1e999, which is infinite as a double, give the default. 1e30
    // is finite and just ends up large. The 5 isn't an object but still counts as a preset,
    // without a name.
    const auto programs = decode (R"({"Presets": [{"EFFECTCONN3-4": 0.9, "EFFECTCONN3-5": 1.7, "EFFECTCONN0-12": true,
        "XCOORD5": "400.9px", "XCOORD6": null, "XCOORD7": "nan", "XCOORD8": 1e999, "XCOORD9": 1e30, "PresetName": 7,
        "Unknown": [[]]}, 5]} ignored)"
                                  "\0left over{"s);
    ASSERT_EQ (programs.value().size(), 2u);

    const auto& loose = programs->front();
    EXPECT_EQ (loose.name, "7");
    EXPECT_EQ (loose.connections[3][4], 0);
    EXPECT_EQ (loose.connections[3][5], 1);
    EXPECT_EQ (loose.connections[0][12], 1);
    EXPECT_EQ (loose.connectionVolumes[0][12], 0.0f) << "a missing key is 0";
    EXPECT_EQ (loose.positionsX[5], 400);
    EXPECT_EQ (loose.positionsX[6], 0);
    EXPECT_EQ (loose.positionsX[7], 580) << "the default";
    EXPECT_EQ (loose.positionsX[8], 660) << "the default";
    EXPECT_GE (loose.positionsX[9], 10000);
    EXPECT_EQ (programs->back().name, "");
}

TEST (PresetFile, ADamagedOneLoadsNothingAndIsBackedUpBeforeItIsReplaced)
{
    std::string overlongBrackets;

    // These two bytes are an overlong form of '[' that UTF-8 forbids. A nesting check that looks
    // for the byte '[' would miss them, though a lenient reader takes them as brackets.
    for (int i = 0; i < 200'000; ++i)
        overlongBrackets += "\xc1\x9b";

    const std::string cases[] = { "not JSON",
                                  "[]",
                                  R"({"Presets": 5})",
                                  R"({"Presets": [{"PresetName": "cut o)",
                                  R"({"Presets": [-)",
                                  R"({"": 1, "Presets": []})",
                                  "\0{\"Presets\": []}"s,
                                  "{\"Presets\": " + std::string (200'000, '['),
                                  "{\"Presets\": " + std::string (200'000, '[') + std::string (200'000, ']') + "}",
                                  "{\"Presets\": " + overlongBrackets + "}" };
    const TemporaryFolder folder;
    const auto file = folder / "Presets.json";

    for (const auto& damaged : cases)
    {
        writeBytes (file, damaged);
        Rig rig (file);
        // Opening a damaged file must leave it as it is. The first save replaces it and the second
        // finds a good one, so each case makes one backup.
        EXPECT_EQ (rig.processor.getNumPresets(), 0);
        EXPECT_TRUE (readBytes (file) == damaged);

        save (rig, { "A", "B" });
        EXPECT_EQ (listFile (file), "A,B");
    }

    std::multiset<std::string> backups;

    for (const auto& backup : folder.folder.findChildFiles (juce::File::findFiles, false))
        if (backup != file)
            backups.insert (readBytes (backup));

    // A multiset ignores the order in which files are found but counts copies, so an extra backup,
    // an overwritten one or a stray file fails.
    EXPECT_TRUE (backups == std::multiset<std::string> (std::begin (cases), std::end (cases)));
}

TEST (PresetFile, AWriteThatFailsPartWayIsReportedAndLosesNothing)
{
    Rig rig;
    save (rig, { "A" });
    const auto before = readBytes (rig.presetFile);

    rlimit original {};
    getrlimit (RLIMIT_FSIZE, &original);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the process, so the signal is
    // ignored and the write fails with an error. Half the old size is too little for the longer
    // new text. Only the soft limit is lowered, as a hard limit can't be raised again without
    // privileges.
    const rlimit fullDisk { before.size() / 2, original.rlim_max };
    std::signal (SIGXFSZ, SIG_IGN);

    setrlimit (RLIMIT_FSIZE, &fullDisk);
    const auto result = rig.processor.addPresetFromParameters ("B");
    setrlimit (RLIMIT_FSIZE, &original);

    EXPECT_TRUE (result.getErrorMessage().contains (rig.presetFile.getFullPathName()));
    EXPECT_TRUE (readBytes (rig.presetFile) == before);
    EXPECT_EQ (rig.folder.folder.getNumberOfChildFiles (juce::File::findFiles), 1);

    // B stayed in the list though its save failed, so this write brings it along.
    save (rig, { "C" });
    EXPECT_EQ (listFile (rig.presetFile), "A,B,C");
}

TEST (PresetFile, InstancesKeepEachOthersChanges)
{
    Rig first;
    save (first, { "A", "B", "C" });
    Rig second (first.presetFile);

    // The file goes from A,B,C to B,C,D, while second still lists A,B,C and means B by 2.
    EXPECT_TRUE (first.processor.deletePreset (1));
    save (first, { "D" });
    EXPECT_TRUE (second.processor.deletePreset (2));
    EXPECT_EQ (listFile (first.presetFile), "C,D") << "B goes, though its number in the file had changed";

    save (second, { "E" });
    save (first, { "F" });
    EXPECT_EQ (listPresets (first.processor), "C,D,E,F");
    EXPECT_EQ (listFile (first.presetFile), "C,D,E,F");
}

TEST (PresetFile, DeletingSparesAnIdenticalTwin)
{
    Rig first;
    save (first, { "A", "B", "A" });
    Rig second (first.presetFile);

    EXPECT_TRUE (first.processor.deletePreset (3));
    EXPECT_EQ (listFile (first.presetFile), "A,B");
    // For second, 3 is still the A that has already gone. The first A is equal to it but must
    // stay, and deleting what is gone counts as a success.
    EXPECT_TRUE (second.processor.deletePreset (3));
    EXPECT_EQ (listFile (first.presetFile), "A,B");
}

TEST (PresetFile, TheListOutlivesItsFile)
{
    Rig rig;
    save (rig, { "A" });
    rig.presetFile.deleteFile();
    save (rig, { "B" });
    EXPECT_EQ (listFile (rig.presetFile), "A,B");

    writeBytes (rig.presetFile, "damaged");
    save (rig, { "C" });
    EXPECT_EQ (listFile (rig.presetFile), "A,B,C");
}

TEST (PresetFile, HoldsWhatAnyInstanceSavedAndNoneDeleted)
{
    for (int seed = 0; seed < 10; ++seed)
    {
        const TemporaryFolder folder;
        const auto file = folder / "Presets.json";
        PresetStore (file).add (ZelProgram ("first"));

        juce::StringArray expected { "first" };
        PresetStore instances[] = { PresetStore (file), PresetStore (file), PresetStore (file) };
        juce::Random random (seed);

        for (int step = 0; step < 12; ++step)
        {
            auto& store = instances[random.nextInt (3)];

            // An index equal to the size means add: with 5 presets, 0 to 4 erase and 5 adds, and
            // an empty store can only add. Names are unique, so removeString takes out one entry,
            // or none if another instance has erased it already.
            if (const auto index = random.nextInt (store.size() + 1); index < store.size())
            {
                expected.removeString (store.get (index)->name);
                EXPECT_TRUE (store.erase (index));
            }
            else
            {
                expected.add (juce::String (step));
                EXPECT_TRUE (store.add (ZelProgram (juce::String (step))));
            }

            juce::StringArray stored;
            const auto programs = decode (readBytes (file));

            for (const auto& program : programs.value())
                stored.add (program.name);

            ASSERT_EQ (stored.joinIntoString (","), expected.joinIntoString (",")) << "seed " << seed;
        }
    }
}

TEST (PresetFile, ChangesThatCouldNotBeWrittenGoOutOnceWithTheNextWrite)
{
    Rig first;
    save (first, { "A", "B" });
    Rig second (first.presetFile);
    const auto text = readBytes (first.presetFile);

    // A folder in the file's place makes the writes fail. Afterwards first still has D to add and
    // B to delete, while C, added and deleted meanwhile, cancels out.
    ASSERT_TRUE (first.presetFile.deleteFile() && first.presetFile.createDirectory());
    EXPECT_FALSE (first.processor.addPresetFromParameters ("C"));
    EXPECT_FALSE (first.processor.addPresetFromParameters ("D"));
    EXPECT_FALSE (first.processor.deletePreset (3));
    EXPECT_FALSE (first.processor.deletePreset (2));
    ASSERT_TRUE (first.presetFile.deleteFile());
    writeBytes (first.presetFile, text);

    save (second, { "E" });
    save (first, { "F" });
    EXPECT_EQ (listFile (first.presetFile), "A,E,D,F");

    // This new B must survive: the deletion of the old one went out with F and isn't repeated with
    // G.
    save (second, { "B" });
    save (first, { "G" });
    EXPECT_EQ (listFile (first.presetFile), "A,E,D,F,B,G");
}

TEST (PresetFile, ASaveGoesThroughAnyLinksAndKeepsThePermissions)
{
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path root = folder.folder.getFullPathName().toStdString(), target = root / "disk/Presets.json";

    // A chain of two relative links, in a linked folder, to a file that doesn't exist yet.
    fs::create_directories (root / "disk/bundle");
    fs::create_symlink ("disk/bundle", root / "bundle");
    // A relative link starts from the real folder, disk/bundle, so this one leads to
    // disk/middle.json and on to disk/Presets.json. Taken from the path through the linked folder,
    // it would wrongly point to middle.json in the root.
    fs::create_symlink ("../middle.json", root / "bundle/Presets.json");
    fs::create_symlink ("Presets.json", root / "disk/middle.json");

    Rig rig (folder / "bundle/Presets.json");
    save (rig, { "A" });
    ASSERT_EQ (chmod (target.c_str(), 0660), 0);
    std::ignore = chown (target.c_str(), getuid(), getgid() + 1); // works for root only

    struct stat before = {}, after = {};
    stat (target.c_str(), &before);
    save (rig, { "B" });
    stat (target.c_str(), &after);

    EXPECT_EQ (listFile (folder / "disk/Presets.json"), "A,B");
    EXPECT_EQ (after.st_mode, before.st_mode);
    EXPECT_EQ (after.st_gid, before.st_gid);
}

TEST (PresetFile, ConcurrentProcessesAndThreadsLoseNoSave)
{
    constexpr int numSaves = 5;
    const TemporaryFolder folder;

    const auto saveSome = [&] (const juce::String& prefix)
    {
        PresetStore store (folder / "Presets.json");

        for (int i = 0; i < numSaves; ++i)
            store.add (ZelProgram (prefix + juce::String (i)));
    };

    // fork copies only the calling thread, so the child is made before the other thread starts.
    const auto child = fork();

    if (child == 0)
    {
        saveSome ("process");
        // _exit runs no destructors, so the child's copy of folder can't act on the shared folder
        // while the others still save.
        _exit (0);
    }

    std::thread other (saveSome, "thread");
    saveSome ("main");
    other.join();
    waitpid (child, nullptr, 0);

    EXPECT_EQ (PresetStore (folder / "Presets.json").size(), 3 * numSaves);
}
} // namespace
