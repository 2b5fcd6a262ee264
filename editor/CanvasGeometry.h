#pragma once

#include "processor/Nodes.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

/** A node's box on the canvas. */
using effectData = juce::Rectangle<int>;

constexpr int nodeWidth = 70, nodeHeight = 50;

struct Cable
{
    bool operator== (const Cable&) const = default;

    int source, destination;
};

/** The connections of a routing, by source and then by destination. */
std::vector<Cable> listCables (const RoutingMatrix&);

/** True if one or more connections lead from one node to the other. The routing may hold cycles. */
bool checkmatrixLoops (const RoutingMatrix&, int from, int to);

/** The middle of a node's right edge. */
juce::Point<int> getOutputPort (effectData node);

/** The distance between two points, cut down to whole pixels. */
int getDistance (juce::Point<int>, juce::Point<int>);

/** The distance from a point to the nearest point of a line segment, cut down to whole pixels. */
int getDistance (juce::Point<int>, juce::Line<int> segment);

/** The point halfway along a line, cut towards its start. */
juce::Point<int> getMidpoint (juce::Line<int>);

/** Where the pieces of a connection are drawn. */
struct CableLayout
{
    CableLayout (effectData source, effectData destination);

    juce::Point<int> port;        // the source's output
    juce::Point<int> inlet;       // the middle of the destination's left edge
    float armLength;              // of the curve's control arms, longer for a cable that loops back
    juce::Point<int> middle;      // of the straight line between the two boxes
    juce::Rectangle<int> gainBox; // for the gain's text and dial, clear of that line
};

/** A gain with two significant digits, less its trailing zeros. */
juce::String formatGain (float gain);
