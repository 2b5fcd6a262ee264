/*
 * Checks DistortionShaper's curves where a denominator could reach 0. One test pins the output of
 * nonLinear1 for inputs from -1 down to -100, the other sweeps the drive of 12 modes and watches
 * the floating-point flags as well as the output.
 */
#include "dsp/DistortionShaper.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace
{
using Mode = DistortionShaper::Mode;

TEST (DistortionShaper, NonLinear1HasNoPoleAboveFullScale)
{
    for (const auto drive : { 1.0f, 15.0f, 50.0f })
    {
        const DistortionShaper shaper { Mode::nonLinear1, drive, 1.0f, 1.0f };

        for (const auto x : { 1.0f, 1.005f, 1.17f, 2.0f, 100.0f })
            EXPECT_NEAR (shaper.processSample (-x), -0.1f, 1.0e-5f) << "drive " << drive << ", input " << x;
    }
}

TEST (DistortionShaper, NoCurveDividesByZeroWhileTheDriveGlidesUp)
{
    const auto expectSound = [] (Mode mode, float drive)
    {
        for (const auto x : { 0.0f, 0.5f, 0.995f, 0.999f, 1.0f, 1.5f })
        {
            // The flags are sticky, so they are cleared before each sample to tie a failure to its
            // mode and drive.
            std::feclearexcept (FE_ALL_EXCEPT);
            const auto y = DistortionShaper { mode, drive, 1.0f, 1.0f }.processSample (x);
            ASSERT_FALSE (std::fetestexcept (FE_DIVBYZERO | FE_INVALID)) << (int) mode << " at drive " << drive;
            ASSERT_LE (std::abs (y), 1.5f) << (int) mode << " at drive " << drive;
        }
    };

    // The fine steps of 2^-25 are the spacing of floats just below 0.5 and half the spacing above
    // it, so none is stepped over.
    for (int mode = 0; mode < 12; ++mode)
    {
        for (int step = 0; step <= 1000; ++step)
            expectSound ((Mode) mode, (float) step / 1000.0f);

        // Every float around the drives at which a denominator passes through 0.
        for (const auto critical : { 0.5f, 0.99901f })
            for (int step = -200; step <= 200; ++step)
                expectSound ((Mode) mode, critical + std::ldexp ((float) step, -25));
    }
}
} // namespace
