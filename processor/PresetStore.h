#pragma once

#include "processor/ZelProgram.h"

#include <mutex>
#include <optional>

/** One instance's list of presets, and the file that it shares with all other instances.

    A file that parses is the truth, and an instance applies to it only its own changes that are not written yet.
    Any thread but the audio thread may read the list; only the message thread changes it.
*/
class PresetStore
{
public:
    /** Reads the file. One that is missing, unreadable or damaged holds no presets. */
    explicit PresetStore (juce::File file);

    int size() const;

    /** A copy of a preset, or nothing for an index out of range. */
    std::optional<ZelProgram> get (int index) const;

    /** These change the list and write the file, which may bring in what other instances have stored meanwhile.

        A new preset is always the last. If the file can't be written it stays as it was, and the change waits in the
        list for the next write.
    */
    juce::Result add (const ZelProgram& program);
    juce::Result erase (int index);

private:
    using Programs = std::vector<ZelProgram>;

    void readPresetFromFileJSON();
    juce::Result writePresetToFileJSON();
    juce::Result mergeIntoFile();
    Programs withUnwrittenChanges (Programs) const;

    const juce::File presetFile;
    Programs unwrittenSaves, unwrittenDeletes;

    mutable std::mutex programsMutex; // the message thread, as the only writer, reads without it
    Programs programs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetStore)
};
