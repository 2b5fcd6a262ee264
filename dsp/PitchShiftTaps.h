#pragma once

#include <algorithm>
#include <cmath>

/** The two read heads of a delay-line pitch shifter.

    Each sweeps through a window of delays under a triangular gain. They stay half a window apart, so their gains add
    up to 1.
*/
class PitchShiftTaps
{
public:
    static constexpr int numTaps = 2;
    static constexpr double pitchWindowMs = 100.0;

    struct Reading
    {
        double delaySamples, gain;
    };

    /** Sets the sample rate, in Hz, and leaves the taps where they are. */
    void prepare (double newSampleRate) noexcept { sampleRate = newSampleRate; }

    /** Sets the shift, in octaves. */
    void setShift (float octaves) noexcept
    {
        const auto ratio = std::pow (2.0, (double) octaves);
        const auto windowsPerSecond = (float) ((1.0 - ratio) * 1000.0 / pitchWindowMs);
        increment = windowsPerSecond / (float) (int) sampleRate;
    }

    /** Moves one tap on by a sample. */
    Reading advance (int tap) noexcept
    {
        auto q = phase[tap] + increment;

        if (q > 1.0)
            q -= 1.0;

        if (q < 0.0)
            q += 1.0;

        phase[tap] = q;
        return { sampleRate * q * pitchWindowMs / 1000.0, 2.0 * std::min (q, 1.0 - q) };
    }

private:
    double phase[numTaps] { 0.0, 0.5 }; // in windows
    double increment = 0.0, sampleRate = 44100.0;
};
