#pragma once

/** The tempo divisions as fractions of a whole note. */
inline constexpr double syncValues[] = { 1.0 / 32, 1.0 / 24, 1.0 / 16, 1.0 / 12, 1.0 / 8, 1.0 / 6,
                                         1.0 / 4,  1.0 / 3,  1.0 / 2,  2.0 / 3,  3.0 / 4, 1.0 };

/** How long a division (an index into syncValues) lasts, in seconds. */
constexpr double getDivisionSeconds (int division, double bpm) noexcept
{
    constexpr double beatsPerWholeNote = 4.0;
    return syncValues[division] * beatsPerWholeNote / (bpm / 60.0);
}

/** The rate, in Hz, of one cycle per division. */
constexpr double getDivisionFrequency (int division, double bpm) noexcept
{
    constexpr double secondsPerWholeNoteAtOneBpm = 240.0;
    return bpm / (syncValues[division] * secondsPerWholeNoteAtOneBpm);
}
