#include "processor/PresetStore.h"

#include "processor/PresetFormat.h"

#include <filesystem>

namespace
{
using Programs = std::vector<ZelProgram>;

constexpr auto fileLockName = "ZelMultiEffectPresets.lock";
constexpr int fileLockTimeoutMs = 5000;

/** Takes one copy of each unwanted preset out of the list. */
Programs without (Programs list, const Programs& unwanted)
{
    for (const auto& program : unwanted)
        if (const auto found = std::find (list.begin(), list.end(), program); found != list.end())
            list.erase (found);

    return list;
}

/** Applies what changed from base to ours to theirs, which has also grown out of base. */
Programs merge (Programs base, const Programs& ours, const Programs& theirs)
{
    if (theirs == base)
        return ours;

    // Nothing in common: the file was lost and begun anew, which is not the same as erasing its presets.
    if (without (base, theirs) == base)
        base.clear();

    // If both sides erased a preset it goes only once: it may have an identical twin.
    const auto erased = without (without (base, ours), without (base, theirs));
    const auto added = without (ours, base);

    auto merged = without (theirs, erased);
    merged.insert (merged.end(), added.begin(), added.end());
    return merged;
}

/** Replaces the file in one step, or leaves it as it was. */
juce::Result replaceContents (const juce::File& file, const juce::MemoryBlock& bytes)
{
    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream stream (temporary.getFile());

        if (stream.openedOk() && stream.write (bytes.getData(), bytes.getSize()))
            stream.flush();

        if (stream.getStatus().failed())
            return stream.getStatus();
    }

    if (temporary.getFile().getSize() != (juce::int64) bytes.getSize())
        return juce::Result::fail ("There is not enough room on the disk");

    // Where renaming fails, JUCE's own way would go on to delete the file and copy over it.
    std::error_code error;
    std::filesystem::rename (temporary.getFile().getFullPathName().toStdString(), file.getFullPathName().toStdString(),
                             error);
    return error ? juce::Result::fail (error.message()) : juce::Result::ok();
}

juce::File getUnusedBackupFile (const juce::File& file)
{
    return file.withFileExtension ("damaged.json").getNonexistentSibling();
}
} // namespace

PresetStore::PresetStore (juce::File file) : presetFile (std::move (file))
{
    readPresetFromFileJSON();
}

int PresetStore::size() const
{
    const std::scoped_lock lock (programsMutex);
    return (int) programs.size();
}

std::optional<ZelProgram> PresetStore::get (int index) const
{
    const std::scoped_lock lock (programsMutex);

    if (! juce::isPositiveAndBelow (index, programs.size()))
        return std::nullopt;

    return programs[(size_t) index];
}

juce::Result PresetStore::add (const ZelProgram& program)
{
    {
        const std::scoped_lock lock (programsMutex);
        programs.push_back (program);
    }

    return writePresetToFileJSON();
}

juce::Result PresetStore::erase (int index)
{
    if (! juce::isPositiveAndBelow (index, size()))
        return juce::Result::fail ("There is no such preset.");

    {
        const std::scoped_lock lock (programsMutex);
        programs.erase (programs.begin() + index);
    }

    return writePresetToFileJSON();
}

void PresetStore::readPresetFromFileJSON()
{
    if (juce::MemoryBlock bytes; presetFile.loadFileAsData (bytes))
        programs = lastSeenInFile = decodePresets (bytes).value_or (Programs());
}

juce::Result PresetStore::writePresetToFileJSON()
{
    // The lock between processes doesn't keep out the other instances in this one.
    static std::mutex instancesMutex;
    const std::scoped_lock lock (instancesMutex);

    juce::InterProcessLock fileLock (fileLockName);
    auto result = juce::Result::fail ("Another program is writing it");

    if (fileLock.enter (fileLockTimeoutMs))
    {
        result = mergeIntoFile();
        fileLock.exit();
    }

    if (result.wasOk())
        return result;

    return juce::Result::fail ("Could not write " + presetFile.getFullPathName() + ": " + result.getErrorMessage()
                               + ".");
}

juce::Result PresetStore::mergeIntoFile()
{
    const auto file = presetFile.getLinkedTarget();
    juce::MemoryBlock oldBytes;

    if (file.exists() && ! (file.hasWriteAccess() && file.loadFileAsData (oldBytes)))
        return juce::Result::fail ("It is not a file that may be read and changed");

    const auto inFile = decodePresets (oldBytes);

    if (! inFile.has_value() && ! oldBytes.isEmpty())
        if (auto backup = replaceContents (getUnusedBackupFile (file), oldBytes); backup.failed())
            return backup;

    // Where the file has gone or is damaged, this list is the best that is left of it.
    auto merged = inFile.has_value() ? merge (lastSeenInFile, programs, *inFile) : programs;
    auto result = replaceContents (file, encodePresets (merged));

    if (result.wasOk())
    {
        lastSeenInFile = merged;

        const std::scoped_lock lock (programsMutex);
        programs = std::move (merged);
    }

    return result;
}
