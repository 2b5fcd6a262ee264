/*
 * Fills the wavetables that all oscillators share, and turns a rate in Hz into a step through
 * them. The step is worked out in setUp, so a new sample rate takes effect only at the next call
 * of it.
 */
#include "dsp/MyLfo.h"

#include <cmath>
#include <numbers>

const MyLfo::Wavetables MyLfo::lfoWavetables;

MyLfo::Wavetables::Wavetables() noexcept
{
    for (int i = 0; i < tableLength; ++i)
    {
        const auto halfCycles = 2.0 * i / tableLength;

        values[(int) Waveform::sine][i] = std::sin (halfCycles * std::numbers::pi);
        values[(int) Waveform::square][i] = halfCycles < 1.0 ? 1.0 : -1.0;
        values[(int) Waveform::risingSaw][i] = halfCycles - 1.0;
        values[(int) Waveform::fallingSaw][i] = 1.0 - halfCycles;
    }
}

void MyLfo::setUp (double frequency, Waveform newWaveform, float offset) noexcept
{
    // A synced rate follows the host's tempo, however large. Whole cycles per sample don't move the phase.
    const auto tableSamplesPerSample = frequency * tableLength / sampleRate;
    // At 2 Hz and 48 kHz the step is 2 * 1024 / 48000, about 0.043. It must stay below the table's
    // length, as wrap corrects by one length only.
    increment = std::isfinite (tableSamplesPerSample) ? std::fmod (tableSamplesPerSample, tableLength) : 0.0;

    waveform = newWaveform;
    phaseOffset = offset * tableLength;
}
