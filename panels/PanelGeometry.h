#pragma once

#include <juce_graphics/juce_graphics.h>

/** The part of a panel below its pan slider and inside its side margins, as four rows of which three hold controls. */
struct PanelGrid
{
    using Area = juce::Rectangle<int>;

    /** Rows are counted from 0. */
    Area row (int index) const
    {
        const auto height = body.getHeight() / 4;
        return body.withHeight (height).translated (0, index * height);
    }

    Area left (int index) const { return leftOf (row (index)); }
    Area right (int index) const { return rightOf (row (index)); }
    Area centred (int index) const { return row (index).reduced (body.getWidth() / 4, 0); }

    static Area leftOf (Area area) { return area.withWidth (area.getWidth() / 2).reduced (3, 0); }
    static Area rightOf (Area area) { return area.withTrimmedLeft (area.getWidth() / 2).reduced (3, 0); }

    Area body;
};

/** The level bar along the bottom of a header, for two levels in decibels. It is empty below about -48 dB. */
inline juce::Rectangle<float> getLevelBar (juce::Rectangle<int> header, float leftLevel, float rightLevel)
{
    constexpr float lowestLevel = -48.0f, levelRange = 54.0f;

    const auto level = (float) std::log2 (std::exp2 ((double) leftLevel) + 0.5 * std::exp2 ((double) rightLevel));
    const auto longest = (float) header.getWidth() - 3.0f;
    const auto length = (level - lowestLevel) * longest / levelRange;

    if (length < 0.0f || longest < 0.0f)
        return {};

    return { 2.0f, (float) header.getHeight() - 3.0f, std::min (longest, length) + 2.0f, 3.0f };
}
