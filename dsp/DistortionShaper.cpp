/*
 * Shapes single samples by a selectable static curve. processSample hands the sample, drive and
 * threshold to shape, which picks the curve, and then blends the result with the dry sample.
 * Nothing is remembered between samples, so the settings may change at any of them. Most curves
 * turn the drive into a gain or a bend through mapDrive and scale their output by the threshold,
 * but hardClip, rectifier and foldBack use it to place their clipping or folding point.
 */
#include "dsp/DistortionShaper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// In every curve x is the sample, d the drive and t the threshold.
namespace
{
/** Maps the drive's range of 1 to 100 linearly onto start to start + span. */
float mapDrive (float d, float start, float span)
{
    // A drive below 1 lands just outside the range: at 0, the gain in amplify is 1 - 19 / 99,
    // about 0.81.
    return start + span * (d - 1.0f) / 99.0f;
}

float amplify (float x, float d)
{
    return mapDrive (d, 1.0f, 19.0f) * x;
}

float analogClip1 (float x, float d, float t)
{
    return std::sin (amplify (x, d)) * t / 3.0f;
}

float analogClip2 (float x, float d, float t)
{
    return (float) (std::atan (amplify (x, d)) * (t * (2.0 / std::numbers::pi)) / 3.0);
}

float hardClip (float x, float d, float t)
{
    // Thresholds from 0.02 to 1 lower the ceiling from 1 to 0.01, so the division by it stays
    // finite. That division brings the clipped level back to 0.1 at any threshold.
    const auto ceiling = 1.0f - 0.99f * (t - 0.02f) / 0.98f;
    return (1.0f / ceiling) * std::clamp (mapDrive (d, 0.5f, 9.5f) * x, -ceiling, ceiling) / 10.0f;
}

float hardAnalog (float x, float d, float t)
{
    const auto k = mapDrive (d, 0.001f, 99.999f);

    // Just below a drive of 1, k passes through 0, where the curve tends to a straight line.
    return (k == 0.0f ? x * t : std::tanh (k * x) * t / std::tanh (k)) / 10.0f;
}

float rectifier (float x, float d, float t)
{
    const auto bound = 1.0f - (t - 0.02f) / 0.98f;
    const auto v = amplify (x, d);
    // What lies below -bound is mirrored upwards. At a threshold of 1 the bound is 0, which gives
    // full-wave rectification.
    return (v < -bound ? -2.0f * bound - v : v) / 10.0f;
}

float foldBack (float x, float t)
{
    const auto fold = (float) ((1.0 - t) + 0.2);

    if (std::abs (x) <= fold)
        return x;

    // Reflects x between -fold and fold as often as needed. With a fold of 0.2, 0.3 becomes 0.1
    // and 0.5 becomes -0.1.
    return std::abs (std::abs (std::fmod (x - fold, 4.0f * fold)) - 2.0f * fold) - fold;
}

float nonLinear1 (float x, float d, float t)
{
    const auto k = mapDrive (d, -0.99f, 1.98f);
    const auto bend = 2.0f * k / (1.0f - k);

    if (bend >= 0.0f)
        return (1.0f + bend) * x / (1.0f + bend * std::abs (x)) * t / 10.0f;

    // A negative bend has a pole above full scale, which moves just below it while the drive is under 0.5.
    const auto limited = std::clamp (x, -1.0f, 1.0f);
    // As the divisor is at least |1 + bend|, the quotient can't exceed full scale, and the
    // smallest float keeps it from being 0.
    const auto divisor =
        std::max ({ 1.0f + bend * std::abs (limited), std::abs (1.0f + bend), std::numeric_limits<float>::min() });
    return (1.0f + bend) * limited / divisor * t / 10.0f;
}

float squareRoot (float x, float d, float t)
{
    const auto v = mapDrive (d, 0.0f, 4.0f) * x;
    // The curve is a quarter circle that stays flat once |v| passes 1. A |v| of 0.5 gives the root
    // of 0.75, about 0.87.
    const auto fromTop = std::min (std::abs (v), 1.0f) - 1.0f;
    return std::copysign (std::sqrt (1.0f - fromTop * fromTop), v) * t / 10.0f;
}

float nonLinear2 (float x, float d, float t)
{
    const auto knee = mapDrive (d, 1.0f, -0.9999f);
    auto z = std::abs (x);

    // A knee of exactly 1 would make the division below one by 0, so the curve clips hard there.
    if (z > knee && knee == 1.0f)
    {
        z = knee;
    }
    else if (z > knee)
    {
        const auto excess = (z - knee) / (1.0f - knee);
        z = knee + (z - knee) / (1.0f + excess * excess);
    }

    return x < 0.0f ? -z * t : z * t;
}

float waveshaper1 (float x, float d, float t)
{
    const auto v = 0.686306 * (mapDrive (d, 1.0f, 49.0f) * x);
    const auto asymmetry = 1.0 + std::exp (-0.75 * std::sqrt (std::abs (v)));
    const auto rising = std::exp (v);
    return (float) ((rising - std::exp (-asymmetry * v)) / (rising + std::exp (-v)) * t / 20.0);
}

float waveshaper2 (float x, float d, float t)
{
    const auto v = amplify (x, d);
    return (v - 0.15f * v * v - 0.15f * v * v * v) * t / 100.0f;
}

float shape (DistortionShaper::Mode mode, float x, float d, float t)
{
    using Mode = DistortionShaper::Mode;

    switch (mode)
    {
        case Mode::bypass: break;
        case Mode::analogClip1: return analogClip1 (x, d, t);
        case Mode::analogClip2: return analogClip2 (x, d, t);
        case Mode::hardClip: return hardClip (x, d, t);
        case Mode::hardAnalog: return hardAnalog (x, d, t);
        case Mode::rectifier: return rectifier (x, d, t);
        case Mode::foldBack: return foldBack (x, t);
        case Mode::nonLinear1: return nonLinear1 (x, d, t);
        case Mode::squareRoot: return squareRoot (x, d, t);
        case Mode::nonLinear2: return nonLinear2 (x, d, t);
        case Mode::waveshaper1: return waveshaper1 (x, d, t);
        case Mode::waveshaper2: return waveshaper2 (x, d, t);
    }

    return x;
}
} // namespace

float DistortionShaper::processSample (float x) const noexcept
{
    // In bypass both terms are x, so the sample comes out unchanged at any mix.
    return ((1.0f + mix) * shape (mode, x, drive, threshold) + (1.0f - mix) * x) * 0.5f;
}
