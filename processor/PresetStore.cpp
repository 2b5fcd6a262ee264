#include "processor/PresetStore.h"

#include "processor/PresetFormat.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr auto fileLockName = "ZelMultiEffectPresets.lock";
constexpr int fileLockTimeoutMs = 5000;

/** Replaces the file in one step, keeping its group and permissions, or leaves it as it was. */
juce::Result replaceContents (const juce::File& file, const juce::MemoryBlock& bytes)
{
    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);
    const auto from = temporary.getFile().getFullPathName().toStdString(), to = file.getFullPathName().toStdString();
    juce::FileOutputStream stream (temporary.getFile());

    if (stream.openedOk() && stream.write (bytes.getData(), bytes.getSize()))
        stream.flush();

    if (stream.getStatus().failed())
        return stream.getStatus();

    if (temporary.getFile().getSize() != (juce::int64) bytes.getSize())
        return juce::Result::fail ("There is not enough room on the disk");

    if (struct stat old = {}; stat (to.c_str(), &old) == 0)
    {
        std::ignore = chown (from.c_str(), (uid_t) -1, old.st_gid);
        chmod (from.c_str(), old.st_mode);
    }

    // Where renaming fails, JUCE's own way would go on to delete the file and copy over it.
    std::error_code error;
    std::filesystem::rename (from, to, error);
    return error ? juce::Result::fail (error.message()) : juce::Result::ok();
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

    unwrittenSaves.push_back (program);
    return writePresetToFileJSON();
}

juce::Result PresetStore::erase (int index)
{
    if (! juce::isPositiveAndBelow (index, size()))
        return juce::Result::fail ("There is no such preset.");

    unwrittenDeletes.push_back (programs[(size_t) index]);

    {
        const std::scoped_lock lock (programsMutex);
        programs.erase (programs.begin() + index);
    }

    return writePresetToFileJSON();
}

void PresetStore::readPresetFromFileJSON()
{
    if (juce::MemoryBlock bytes; presetFile.loadFileAsData (bytes))
        programs = decodePresets (bytes).value_or (Programs());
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
    // Opening it shows that it may be changed, and gives even a dangling link a file to lead to.
    if (const juce::FileOutputStream stream (presetFile); stream.failedToOpen())
        return stream.getStatus();

    std::error_code error;
    const juce::File file (std::filesystem::canonical (presetFile.getFullPathName().toStdString(), error).string());
    juce::MemoryBlock oldBytes;

    if (! file.loadFileAsData (oldBytes))
        return juce::Result::fail ("It cannot be read");

    const auto inFile = decodePresets (oldBytes);

    if (! inFile.has_value() && ! oldBytes.isEmpty())
        if (auto backup = replaceContents (file.withFileExtension ("damaged.json").getNonexistentSibling(), oldBytes);
            backup.failed())
            return backup;

    // Where the file has gone or is damaged, this list is the best that is left of it.
    auto merged = inFile.has_value() ? withUnwrittenChanges (*inFile) : programs;
    auto result = replaceContents (file, encodePresets (merged));

    if (result.wasOk())
    {
        unwrittenSaves.clear();
        unwrittenDeletes.clear();

        const std::scoped_lock lock (programsMutex);
        programs = std::move (merged);
    }

    return result;
}

PresetStore::Programs PresetStore::withUnwrittenChanges (Programs list) const
{
    list.insert (list.end(), unwrittenSaves.begin(), unwrittenSaves.end());

    for (const auto& deleted : unwrittenDeletes)
    {
        // An identical twin that is still in its place is not the one.
        const auto firstChange = std::mismatch (list.begin(), list.end(), programs.begin(), programs.end()).first;

        if (const auto found = std::find (firstChange, list.end(), deleted); found != list.end())
            list.erase (found);
    }

    return list;
}
