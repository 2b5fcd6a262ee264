#pragma once

/** A wavetable low-frequency oscillator with values from -1 to 1. */
class MyLfo
{
public:
    enum class Waveform
    {
        sine,
        square,
        risingSaw,
        fallingSaw
    };

    /** Sets the sample rate, in Hz, and leaves the phase where it is. */
    void prepare (double newSampleRate) noexcept { sampleRate = newSampleRate; }

    /** Sets the rate (0 Hz or more), the waveform and the phase offset (-1 to 1 cycles). */
    void setUp (double frequency, Waveform newWaveform, float offset) noexcept;

    /** Goes back to the start of the cycle. */
    void restart() noexcept { phase = 0.0; }

    /** Advances by one sample and returns the value there. */
    double get_nextSample() noexcept
    {
        phase = wrap (phase + increment);
        return getValue();
    }

    /** The value at the present phase. */
    double getValue() const noexcept
    {
        const auto position = wrap (phaseOffset + phase);
        const auto index = (int) position;

        // Wrapping a position just below 0 can round up to the table's length.
        if (index >= tableLength)
            return 0.0;

        const auto* table = lfoWavetables.values[(int) waveform];

        if (waveform == Waveform::square || waveform == Waveform::risingSaw)
            return table[index];

        const auto fraction = (float) (position - index);
        return (float) table[(index + 1) & (tableLength - 1)] * fraction + (1.0f - fraction) * (float) table[index];
    }

private:
    static constexpr int tableLength = 1024;

    struct Wavetables
    {
        Wavetables() noexcept;
        double values[4][tableLength]; // by Waveform
    };

    static double wrap (double position) noexcept
    {
        if (position >= tableLength)
            return position - tableLength;

        return position < 0.0 ? position + tableLength : position;
    }

    static const Wavetables lfoWavetables;

    double sampleRate = 44100.0;
    double phase = 0.0, increment = 0.0, phaseOffset = 0.0; // in table samples
    Waveform waveform = Waveform::sine;
};
