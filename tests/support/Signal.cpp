/*
 * Makes test signals and measures them. The generators hand generate a function of the sample
 * index, and the measurements return a single number to compare with a limit. Frequencies are
 * relative to testRate, so a signal rendered at another rate needs its own conversion.
 */
#include "tests/support/Signal.h"

#include <complex>

// Calls sampleAt channel by channel, so a function that keeps state, as in noise, gives each
// channel different samples.
Signal generate (int length, const std::function<double (int)>& sampleAt, int numChannels)
{
    Signal signal (numChannels, length);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < length; ++i)
            signal.setSample (channel, i, (float) sampleAt (i));

    return signal;
}

Signal constant (int length, float level, int numChannels)
{
    const auto sampleAt = [=] (int) { return level; };
    return generate (length, sampleAt, numChannels);
}

Signal impulse (int length)
{
    return generate (length, [] (int i) { return i == 0 ? 1.0 : 0.0; });
}

Signal sine (int length, double frequency, double amplitude)
{
    const auto step = juce::MathConstants<double>::twoPi * frequency / testRate;
    return generate (length, [=] (int i) { return amplitude * std::sin (step * i); });
}

Signal noise (int length, int numChannels)
{
    // The fixed seed makes calls with the same length and channels return identical noise, between
    // -0.5 and 0.5.
    juce::Random random (1);
    const auto sampleAt = [&] (int) { return random.nextDouble() - 0.5; };
    return generate (length, sampleAt, numChannels);
}

Signal channelOf (const Signal& signal, int channel)
{
    const auto sampleAt = [&] (int i) { return signal.getSample (channel, i); };
    return generate (signal.getNumSamples(), sampleAt, 1);
}

float lastSample (const Signal& signal, int channel)
{
    return signal.getSample (channel, signal.getNumSamples() - 1);
}

float peak (const Signal& signal)
{
    return maxDifference (signal, constant (signal.getNumSamples(), 0.0f, signal.getNumChannels()));
}

double amplitudeAt (const Signal& signal, double frequency)
{
    // Measures the second half only, so that the effect can settle in the first. Correlating a
    // sine of amplitude A over n samples gives about A * n / 2, hence the factor 2 / n at the end.
    // It is most exact when the half holds whole cycles.
    const auto half = signal.getNumSamples() / 2;
    const auto step = juce::MathConstants<double>::twoPi * frequency / testRate;
    std::complex<double> sum;

    for (int i = 0; i < half; ++i)
        sum += std::polar (1.0, step * i) * (double) signal.getSample (0, half + i);

    return 2.0 * std::abs (sum) / half;
}

float maxDifference (const Signal& a, const Signal& b, int start)
{
    auto largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
    {
        for (int i = start; i < a.getNumSamples(); ++i)
        {
            const auto difference = std::abs (a.getSample (channel, i) - b.getSample (channel, i));
            // std::max could drop a NaN, so it becomes infinity, which then stays the largest. The
            // second signal must be at least as long as the first and have as many channels.
            largest = std::isnan (difference) ? std::numeric_limits<float>::infinity() : std::max (largest, difference);
        }
    }

    return largest;
}
