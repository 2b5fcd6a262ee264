#pragma once

/** A memoryless waveshaper with twelve curves. */
struct DistortionShaper
{
    enum class Mode
    {
        bypass,
        analogClip1,
        analogClip2,
        hardClip,
        hardAnalog,
        rectifier,
        foldBack,
        nonLinear1,
        squareRoot,
        nonLinear2,
        waveshaper1,
        waveshaper2
    };

    /** Shapes a sample and mixes it with the original. */
    float processSample (float x) const noexcept;

    Mode mode = Mode::bypass;
    float drive = 1.0f;     // 1 to 100, and from 0 while it first glides up
    float threshold = 1.0f; // 0.02 to 1, likewise; most curves use it as their output level
    float mix = 0.0f;       // -1 (dry) to 1 (shaped)
};
