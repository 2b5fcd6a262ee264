/*
 * Sketches a filter's frequency response as a curve over a grid. For each pixel column, a
 * frequency becomes a ratio to the cutoff, then a magnitude that depends on the mode, then a level
 * in decibels that sets the height. The high-pass and band-pass shapes are derived from the one
 * low-pass formula.
 */
#include "editor/FilterPlot.h"

#include "panels/MyLookAndFeel.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace
{
/** @param ratio  the frequency over the cutoff */
float getLowPassMagnitude (float ratio, double resonance)
{
    const auto squared = ratio * ratio;
    // With r as the ratio, this is the real part of (1 + jr)^4 + 4 * resonance, and the next line
    // is the imaginary part. At r = 1 without resonance they are -4 and 0, so the magnitude is
    // 0.25, about -12 dB.
    const auto real = (float) (juce::square (1.0f - squared) + 4.0 * resonance - 4.0f * squared);
    const auto imaginary = 4.0f * ratio * (1.0f - squared);
    return 1.0f / std::sqrt (real * real + imaginary * imaginary);
}

float getMagnitude (const Filter::Settings& filter, float ratio)
{
    const auto lowPass = getLowPassMagnitude (ratio, filter.resonance);
    // Inverting the ratio mirrors the low-pass curve about the cutoff on a logarithmic axis.
    const auto highPass = getLowPassMagnitude (1.0f / ratio, filter.resonance);

    switch (filter.mode)
    {
        case Filter::Mode::lowPass: return lowPass;
        case Filter::Mode::bandPass: return std::sqrt (lowPass * highPass);
        case Filter::Mode::highPass: return highPass;
        case Filter::Mode::none: break;
    }

    // Zero gain becomes -100 dB, which the plot clamps to a flat line along its bottom edge.
    return 0.0f;
}

void drawGrid (juce::Graphics& g, juce::Rectangle<int> area)
{
    constexpr float thickness = 0.5f;
    constexpr int numColumns = 9, numRows = 5;
    const auto bounds = area.toFloat();

    g.setColour (juce::Colours::white);

    for (int column = 1; column <= numColumns; ++column)
    {
        const auto x = bounds.getX() + (float) (30.0 * std::log (column));
        g.drawLine (x, bounds.getY(), x, bounds.getBottom(), thickness);
    }

    for (int row = 0; row < numRows; ++row)
    {
        const auto y = area.getY() + row * (area.getHeight() / numRows);
        g.drawLine (bounds.getX(), (float) y, bounds.getRight(), (float) y, thickness);
    }
}
} // namespace

double getPlottedLevel (const Filter::Settings& filter, double frequency)
{
    constexpr float plottedFullScaleHz = 22000.0f;
    // The cutoff is a fraction of 22000 Hz: with 0.5, a frequency of 11000 Hz gives a ratio of 1.
    const auto ratio = (float) ((float) frequency / plottedFullScaleHz / filter.cutoff);
    return juce::Decibels::gainToDecibels ((double) getMagnitude (filter, ratio));
}

void drawFilterPlot (juce::Graphics& g, juce::Rectangle<int> area, const Filter::Settings& filter)
{
    constexpr double lowestHz = 20.0, numDecades = 3.0, reachDecibels = 24.0;

    drawGrid (g, area);

    juce::Path curve;
    curve.startNewSubPath (area.getBottomLeft().toFloat());

    for (int column = 0; column < area.getWidth(); ++column)
    {
        // Equal steps in pixels are equal ratios in Hz: at a width of 90, columns 0, 30 and 60
        // give 20, 200 and 2000 Hz.
        const auto frequency = std::pow (10.0, numDecades * column / area.getWidth() + std::log10 (lowestHz));
        const auto level = std::clamp (getPlottedLevel (filter, frequency), -reachDecibels, reachDecibels);
        const auto y = juce::jmap<double> (level, -reachDecibels, reachDecibels, area.getBottom(), area.getY());
        curve.lineTo ((float) (area.getX() + column), (float) y);
    }

    g.setColour (juce::Colours::greenyellow);
    g.strokePath (curve, roundedStroke (1.5f));
}
