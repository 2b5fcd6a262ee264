#pragma once

#include "processor/ZelProgram.h"

#include <optional>

/** The bytes of a preset file: JSON text and a closing NUL. */
juce::MemoryBlock encodePresets (const std::vector<ZelProgram>& programs);

/** The presets in the bytes of a file, or nothing if that is no preset file.

    A missing value is 0, and one that isn't finite is its parameter's default.
*/
std::optional<std::vector<ZelProgram>> decodePresets (const juce::MemoryBlock& bytes);
