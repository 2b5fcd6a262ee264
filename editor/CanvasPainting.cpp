/*
 * Paints the graph canvas from the processor's current state. Each paint first refreshes the node
 * boxes, then works from back to front: the boxes with their filter plots, the captions, the loose
 * cable being pulled, the outer arrows, and last the finished cables with their dots and gain
 * texts. The arrow and cable helpers draw in whatever colour the graphics context holds, so their
 * callers have to set it first.
 */
#include "editor/FilterPlot.h"
#include "editor/MainWindow.h"

namespace
{
constexpr int inputArrowLength = 10, outputArrowLength = 15, outerArrowLength = 40;
constexpr float cableThickness = 2.0f;

/** A horizontal arrow, in the current colour. */
void drawArrow (juce::Graphics& g, int fromX, int toX, int y)
{
    g.drawArrow (juce::Line (fromX, y, toX, y).toFloat(), 3.0f, 10.0f, 20.0f);
}

void drawInputArrow (juce::Graphics& g, effectData node, int length)
{
    drawArrow (g, node.getX() - length, node.getX(), node.getCentreY());
}

void drawOutputArrow (juce::Graphics& g, effectData node, int length)
{
    drawArrow (g, node.getRight(), node.getRight() + length, node.getCentreY());
}

/** A curve from the tip of an output arrow to the tail of an input arrow, in the current colour. */
void drawCable (juce::Graphics& g, juce::Point<int> port, juce::Point<int> inlet, float armLength)
{
    const auto from = port.toFloat(), to = inlet.toFloat();

    juce::Path curve;
    curve.startNewSubPath (from.translated (13.0f, 0.0f));
    // Both control points lie level with their ends, so the curve leaves and arrives horizontally
    // even when the inlet is to the left of the port. It stops 10 px short of the inlet, where the
    // input arrow begins.
    curve.cubicTo (from.translated (armLength, 0.0f), to.translated (-armLength, 0.0f),
                   to.translated (-inputArrowLength, 0.0f));
    g.strokePath (curve, juce::PathStrokeType (cableThickness));
}

void drawDot (juce::Graphics& g, juce::Point<int> centre, juce::Colour colour)
{
    g.setColour (colour);
    g.fillEllipse (juce::Rectangle (6, 6).withCentre (centre).toFloat());
}

/** The upper dot stands for the left channel and the lower one for the right. */
void drawPanDots (juce::Graphics& g, juce::Point<int> port, float pan)
{
    // The side panned away from fades while the other stays full. A pan of 0.5 gives the lower dot
    // min (1, 1.5) = 1 and the upper dot 0.5; at 0 both are full.
    drawDot (g, port.translated (13, 5), juce::Colours::lightgreen.withAlpha (std::min (1.0f, 1.0f + pan)));
    drawDot (g, port.translated (13, -5), juce::Colours::lightgreen.withAlpha (std::min (1.0f, 1.0f - pan)));
}

void drawGainDial (juce::Graphics& g, juce::Point<float> centre, float gain)
{
    constexpr float radius = 15.0f;
    constexpr double reach = 2.355; // in radians, to either side of twelve o'clock

    juce::Path dial;
    const auto addArcUpTo = [&] (double angle)
    { dial.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, (float) -reach, (float) angle, true); };

    // Spreads a gain of 0 to 1 over the whole sweep: 0 gives -2.355, 0.5 gives 0, which is
    // straight up, and 1 gives +2.355.
    addArcUpTo (gain * 2.0 * reach - reach);
    g.setColour (juce::Colours::yellow);
    g.strokePath (dial, roundedStroke (3.0f));

    // The path still holds the first arc, so the thinner, half-transparent stroke runs over the
    // value arc again as well as the full range.
    addArcUpTo (reach);
    g.setColour (juce::Colour (0x80ffff00));
    g.strokePath (dial, roundedStroke (1.5f));
}

juce::Font getSmallFont()
{
    return { 11.0f, juce::Font::bold };
}
} // namespace

void MainWindow::paint (juce::Graphics& g)
{
    constexpr float looseCableArmLength = 60.0f;

    g.fillAll (juce::Colours::black);
    // Has to come before any drawing, because the steps below read the boxes from nodes.
    loadNodePositions();

    for (int node = 0; node < numNodes; ++node)
        drawNode (g, node);

    // A second pass, so that where nodes overlap, no box covers a caption.
    for (int node = 0; node < numNodes; ++node)
        drawCaption (g, node);

    // Serves both the loose cable and the outer arrows, which set no colour themselves.
    g.setColour (juce::Colours::orange);

    if (connectSource.has_value())
        drawCable (g, cableStart, mousePosition, looseCableArmLength);

    drawOuterArrows (g);

    for (const auto cable : listCables (processor.getRouting()))
        drawConnection (g, cable);
}

void MainWindow::drawNode (juce::Graphics& g, int node) const
{
    const auto box = nodes[node];
    const auto colour = effectProcessData[node].colour;

    // An empty optional equals no node, not even node 0. The glow has to come before the box,
    // which is painted over it.
    for (const auto marked : { pressedPanelNode, hoverTarget, connectSource })
        if (marked == node)
            drawGlow (g, box);

    // The gradient is radial and reaches black only 10 px beyond the bottom right corner, so the
    // corners keep a little of the node's colour.
    g.setGradientFill ({ colour, box.getCentre().toFloat(), juce::Colours::black,
                         box.getBottomRight().translated (10, 10).toFloat(), true });
    g.fillRect (box);

    g.setColour (colour);
    g.drawRect (box);

    g.setColour (juce::Colours::orange);
    drawInputArrow (g, box, inputArrowLength);
    drawOutputArrow (g, box, outputArrowLength);

    // The plot is inset by 1 px to leave the coloured frame visible.
    if (processor.getEffectType (node) == EffectType::filter)
        drawFilterPlot (g, box.reduced (1), processor.getFilterSettings (node));
}

void MainWindow::drawCaption (juce::Graphics& g, int node) const
{
    g.setColour (juce::Colours::black);
    g.setFont ({ 13.0f, juce::Font::bold });
    g.drawText (getEffectName (processor.getEffectType (node)), nodes[node], juce::Justification::centred, false);

    g.setFont (getSmallFont());
    g.drawText (juce::String (node), nodes[node].translated (3, 3), juce::Justification::topLeft, false);
}

void MainWindow::drawOuterArrows (juce::Graphics& g) const
{
    drawInputArrow (g, nodes[inNode], outerArrowLength);
    drawOutputArrow (g, nodes[inNode], outputArrowLength);
    drawInputArrow (g, nodes[outNode], inputArrowLength);
    drawOutputArrow (g, nodes[outNode], outerArrowLength);
}

void MainWindow::drawConnection (juce::Graphics& g, Cable cable) const
{
    const CableLayout layout (nodes[cable.source], nodes[cable.destination]);
    const auto gain = processor.getConnectionGain (cable.source, cable.destination);
    const auto isHovered = cable == hoveredCable;

    // Maps a gain of 0.01 to an opacity of 0.3 and a gain of 1 to full opacity, so that a weak
    // cable can still be seen. A gain of 0.505 gives 0.65.
    g.setColour (juce::Colours::orange.withAlpha (std::min (1.0f, (gain - 0.01f) * 0.7f / 0.99f + 0.3f)));
    drawCable (g, layout.port, layout.inlet, layout.armLength);

    // The pan is looked up for slots only; a cable from another node counts as centred.
    drawPanDots (g, layout.port, isSlot (cable.source) ? processor.getSlotValue (Stem::effectPan, cable.source) : 0.0f);
    drawDot (g, layout.middle, juce::Colours::orange);

    g.setColour (isHovered ? juce::Colours::yellow : juce::Colour (0x99ffff00));
    g.setFont (getSmallFont());
    g.drawText (formatGain (gain), layout.gainBox, juce::Justification::centred);

    if (isHovered)
        drawGainDial (g, layout.gainBox.getCentre().toFloat(), gain);
}
