#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

/** One channel of a four-stage resonant filter. Its coefficient does not depend on the sample rate.

    The cutoff, resonance and mode may be set and read on any thread; the rest belongs to the audio thread.
*/
class Filter
{
public:
    enum class Mode
    {
        lowPass,
        bandPass,
        highPass,
        none
    };

    /** The cutoff frequency, in Hz, that a normalised cutoff of 1 stands for. */
    static constexpr float fullScaleHz = 20000.0f;

    /** A copy of the settings, from which the audio thread can work without touching an atomic. */
    struct Settings
    {
        double cutoff, resonance;
        Mode mode;
    };

    /** What one step of the filter needs. */
    struct Coefficients
    {
        /** @param cutoffMod  added to the normalised cutoff */
        explicit Coefficients (const Settings& settings, double cutoffMod = 0.0) noexcept
            : f (limit (settings.cutoff + cutoffMod)),
              feedback (settings.resonance / (1.0 - f) + settings.resonance),
              mode (settings.mode)
        {
        }

        double f, feedback;
        Mode mode;
    };

    /** Sets the normalised cutoff, up to 1. A value of 0.001 or less is ignored. */
    void setCutoff (double newCutoff) noexcept
    {
        if (newCutoff > 0.001)
            cutoff.store (newCutoff, std::memory_order_relaxed);
    }

    /** Sets the resonance, from 0.01 to 0.99. */
    void setResonance (double newResonance) noexcept { resonance.store (newResonance, std::memory_order_relaxed); }

    void setMode (Mode newMode) noexcept { mode.store (newMode, std::memory_order_relaxed); }

    Settings getSettings() const noexcept
    {
        return { cutoff.load (std::memory_order_relaxed), resonance.load (std::memory_order_relaxed),
                 mode.load (std::memory_order_relaxed) };
    }

    /** Readies the stages for a block whose settings may differ from the last one's. Steady ones change nothing.

        The feedback grows with 1 / (1 - f), so what the stages built up at one cutoff is a blast at another, and
        repeated jumps pump the resonance without limit. The further the jump, the more of it is dropped.

        @param oldMod, newMod  the modulation of this moment, by the last block's settings and by this one's
        @param input           the block's first sample
    */
    void moveStagesTo (double newCutoff, double oldMod, double newMod, float input) noexcept
    {
        const auto before = 1.0 - limit (std::exchange (stagesCutoff, newCutoff) + oldMod);
        const auto after = 1.0 - limit (newCutoff + newMod);

        if (before == after)
            return;

        // The level that the input and the low-pass agree on is no resonance, and dropping it would click.
        const auto level = std::clamp<double> (input, std::min (buf3, 0.0), std::max (buf3, 0.0));
        const auto kept = std::min (before / after, after / before);

        for (auto* stage : { &buf0, &buf1, &buf2, &buf3 })
            *stage = level + (*stage - level) * kept * kept;
    }

    /** The stages run in every mode, so that a change of mode carries on from the signal. */
    float processSample (float input, const Coefficients& c) noexcept
    {
        const double x = input;

        buf0 += c.f * ((x - buf0) + c.feedback * (buf0 - buf1));
        buf1 += c.f * (buf0 - buf1);
        buf2 += c.f * (buf1 - buf2);
        buf3 += c.f * (buf2 - buf3);

        switch (c.mode)
        {
            case Mode::lowPass: return (float) buf3;
            case Mode::bandPass: return (float) (buf0 - buf3);
            case Mode::highPass: return (float) (x - buf3);
            case Mode::none: break;
        }

        return input;
    }

    bool hasFiniteState() const noexcept { return std::isfinite (buf0 + buf1 + buf2 + buf3); }

    void clear() noexcept { buf0 = buf1 = buf2 = buf3 = 0.0; }

private:
    static double limit (double f) noexcept { return std::clamp (f, 0.01, 0.99); }

    std::atomic<double> cutoff { 0.99 }, resonance { 0.3 };
    std::atomic<Mode> mode { Mode::lowPass };
    double buf0 = 0.0, buf1 = 0.0, buf2 = 0.0, buf3 = 0.0;
    double stagesCutoff = 0.99; // at which they last ran
};
