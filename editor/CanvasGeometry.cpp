/*
 * Answers questions about the routing canvas from its arguments alone: which nodes are connected,
 * how far apart things are and where a cable's parts go. The results are mostly whole pixels, with
 * fractions cut off.
 */
#include "editor/CanvasGeometry.h"

namespace
{
/** Each coordinate is cut towards zero. */
juce::Point<int> truncated (double x, double y)
{
    return { (int) x, (int) y };
}
} // namespace

std::vector<Cable> listCables (const RoutingMatrix& routing)
{
    std::vector<Cable> cables;

    forEachNodePair (
        [&] (int source, int destination)
        {
            if (routing[source][destination] == 1)
                cables.push_back ({ source, destination });
        });

    return cables;
}

bool checkmatrixLoops (const RoutingMatrix& routing, int from, int to)
{
    PerNode<bool> reached {};
    std::vector<int> pending { from };

    // Each node is marked when it is first found, so it is queued only once more at most, and
    // cycles can't keep the search going. The start isn't marked, so from counts as reaching
    // itself only through a cycle.
    while (! pending.empty())
    {
        const auto node = pending.back();
        pending.pop_back();

        for (int next = 0; next < numNodes; ++next)
            if (routing[node][next] == 1 && ! std::exchange (reached[next], true))
                pending.push_back (next);
    }

    return reached[to];
}

juce::Point<int> getOutputPort (effectData node)
{
    return { node.getRight(), node.getCentreY() };
}

int getDistance (juce::Point<int> a, juce::Point<int> b)
{
    return (int) a.toDouble().getDistanceFrom (b.toDouble());
}

int getDistance (juce::Point<int> point, juce::Line<int> segment)
{
    const auto start = segment.getStart(), end = segment.getEnd();

    if (start != end)
    {
        // share is how far along the segment the nearest point lies. From (0, 0) to (100, 0), the
        // point (30, 40) has a share of 0.3 and a distance of 40. Outside 0 to 1 an end is
        // nearest.
        const auto direction = (end - start).toDouble();
        const auto share = (point - start).toDouble().getDotProduct (direction) / direction.getDotProduct (direction);

        if (share >= 0.0 && share <= 1.0)
            return getDistance (point, start + truncated (direction.x * share, direction.y * share));
    }

    return std::min (getDistance (point, start), getDistance (point, end));
}

juce::Point<int> getMidpoint (juce::Line<int> line)
{
    return line.getStart() + (line.getEnd() - line.getStart()) / 2;
}

// The arms are barely over 50 long when the inlet lies well to the right of the port, about 57
// when it lies 50 pixels to the left, and 150 from 118 pixels on. port and inlet must stay
// declared before armLength, which reads them.
CableLayout::CableLayout (effectData source, effectData destination)
    : port (getOutputPort (source)),
      inlet (destination.getX(), destination.getCentreY()),
      armLength ((float) std::min (std::pow (1.04, port.x - inlet.x) + 50.0, 150.0))
{
    // The pixels depend on this rounding of the quarter turn.
    constexpr double quarterTurn = 1.57, boxRadius = nodeHeight / 2.0;
    constexpr int gainBoxWidth = 30, gainBoxHeight = 20;

    const auto from = source.getCentre(), to = destination.getCentre();
    const double heading = std::atan2 ((float) (to.x - from.x), (float) (from.y - to.y)); // clockwise from straight up
    const auto towards = [] (double angle)
    { return truncated (boxRadius * std::cos (angle), boxRadius * std::sin (angle)); };

    // Screen angles start at the right, so a quarter turn less than the heading points to the
    // destination, and a quarter turn more points back to the source.
    middle = getMidpoint ({ from + towards (heading - quarterTurn), to + towards (heading + quarterTurn) });

    // These are the headings down to the right and up to the left. The box extends to the right of
    // the middle, so it goes above a line that falls that way and below one that rises.
    const auto slopesDown =
        (heading > quarterTurn && heading < 2.0 * quarterTurn) || (heading > -quarterTurn && heading < 0.0);
    gainBox = { middle.x, middle.y - (slopesDown ? gainBoxHeight : 0), gainBoxWidth, gainBoxHeight };
}

juce::String formatGain (float gain)
{
    // Zeros go first and the point second: 1.00 becomes 1, and 0.050 becomes 0.05. A single trim
    // of both would leave nothing of 0.000.
    return juce::String (gain, gain < 0.1f ? 3 : 2).trimCharactersAtEnd ("0").trimCharactersAtEnd (".");
}
