/*
 * Turns mouse events on the canvas into moved nodes, new cables, changed gains and menus.
 * mouseDown settles what a gesture is about by setting selectedNode, connectSource or
 * grabbedCable, mouseDrag acts on them, and mouseUp makes a pending connection and clears them.
 * The routing isn't stored here: hit tests ask the processor for it, and edits are written back to
 * the processor.
 */
#include "editor/MainWindow.h"

namespace
{
// A point hits when its distance, in whole pixels, is below the radius.
constexpr int nodeHitRadius = 30, portHitRadius = 30, portCoreRadius = 6, midpointHitRadius = 20, lineHitRadius = 10;

constexpr float pixelsPerGainRange = 100.0f;
constexpr int minimumMenuWidth = 200;
} // namespace

void MainWindow::mouseMove (const juce::MouseEvent& event)
{
    hoveredCable = findCableByMidpoint (event.getPosition());
    repaint();
}

void MainWindow::mouseDown (const juce::MouseEvent& event)
{
    const auto position = mousePosition = event.getPosition();
    const auto isRightClick = event.mods.isRightButtonDown();
    pressedPanelNode.reset();

    for (int node = 0; node < numNodes; ++node)
    {
        // In a box 70 pixels wide the port lies 35 from the centre, so the two hit circles
        // overlap. The centre is tested first and wins there.
        if (getDistance (position, nodes[node].getCentre()) < nodeHitRadius)
        {
            selectedNode = node;
            effectPanel.setFocusEffect (node, true);

            if (isRightClick && isSlot (node))
                effectPopup (node);

            return;
        }

        // A port hit doesn't end the loop, so where several ports are in reach the last one
        // counts.
        if (getDistance (position, getOutputPort (nodes[node])) < portHitRadius)
        {
            connectSource = node;
            cableStart = getOutputPort (nodes[node]);
        }
    }

    // The menu opens asynchronously, so the rest of the press is still handled at once.
    if (const auto cable = findCableByLine (position); isRightClick && cable.has_value())
        conndeletePopup (*cable);

    // A gain takes the press from a port, except at the port's very core, so that no port is ever out of reach.
    if (connectSource.has_value() && getDistance (position, cableStart) < portCoreRadius)
        return;

    grabbedCable = findCableByMidpoint (position);
    grabPosition = position;

    // Otherwise letting go of a gain above a node would also connect the port to it.
    if (grabbedCable.has_value())
        connectSource.reset();
}

void MainWindow::mouseDrag (const juce::MouseEvent& event)
{
    const auto position = event.getPosition();
    const auto nodeUnderMouse = findNodeAt (position);

    if (grabbedCable.has_value())
    {
        dragGain (*grabbedCable, position.y);
    }
    else
    {
        mousePosition = position;

        if (connectSource.has_value() && nodeUnderMouse.has_value())
            hoverTarget = nodeUnderMouse;
        else if (selectedNode.has_value())
            dragNode (*selectedNode, position);
    }

    repaint();
}

void MainWindow::mouseUp (const juce::MouseEvent& event)
{
    if (selectedNode.has_value())
        effectPanel.setFocusEffect (*selectedNode, false);

    // A cable is refused if the target already leads to the source, as it would close a loop. With
    // 1 to 2 and 2 to 3 connected, dragging from 3 to 1 is refused, but from 1 to 3 is allowed.
    if (const auto target = findNodeAt (event.getPosition()); connectSource.has_value() && target.has_value())
        if (! checkmatrixLoops (processor.getRouting(), *target, *connectSource))
            setConnected ({ *connectSource, *target }, true);

    // mouseDown sets selectedNode and connectSource only on a hit, so one left over would act in
    // the next gesture.
    pressedPanelNode = selectedNode = connectSource = hoverTarget = std::nullopt;
    grabbedCable = hoveredCable = std::nullopt;
    repaint();
}

//==============================================================================
std::optional<int> MainWindow::findNodeAt (juce::Point<int> position) const
{
    for (int node = 0; node < numNodes; ++node)
        if (nodes[node].contains (position))
            return node;

    return std::nullopt;
}

std::optional<Cable> MainWindow::findCableByMidpoint (juce::Point<int> position) const
{
    // Where several midpoints are in reach, the first cable in the order of listCables is taken.
    for (const auto cable : listCables (processor.getRouting()))
        if (getDistance (position, getMidpoint (getCentreLine (cable))) < midpointHitRadius)
            return cable;

    return std::nullopt;
}

std::optional<Cable> MainWindow::findCableByLine (juce::Point<int> position) const
{
    for (const auto cable : listCables (processor.getRouting()))
        if (getDistance (position, getCentreLine (cable)) < lineHitRadius)
            return cable;

    return std::nullopt;
}

juce::Line<int> MainWindow::getCentreLine (Cable cable) const
{
    return { nodes[cable.source].getCentre(), nodes[cable.destination].getCentre() };
}

//==============================================================================
void MainWindow::dragGain (Cable cable, int y)
{
    auto& gain = *processor.apvts.getParameter (connectionID (EffectConnVolStr, cable.source, cable.destination));
    // Storing the new y makes each event add only the movement since the last. y grows downwards,
    // so dragging up by 25 pixels raises the normalised gain by 0.25.
    const auto rise = std::exchange (grabPosition.y, y) - y;
    gain.setValueNotifyingHost (std::clamp (gain.getValue() + (float) rise / pixelsPerGainRange, 0.0f, 1.0f));
}

void MainWindow::dragNode (int node, juce::Point<int> centre)
{
    const auto moved = nodes[node].withCentre (centre);

    // At the left and the top the parameters' range stops the node.
    if (moved.getRight() > getWidth() || moved.getBottom() > getHeight())
        return;

    // The position is written to the parameters and then loaded back, so that their range has the
    // last word on where the box ends up.
    processor.setParameterValue (nodeID (EffectCoordXStr, node), (float) moved.getX());
    processor.setParameterValue (nodeID (EffectCoordYStr, node), (float) moved.getY());
    loadNodePositions();
}

void MainWindow::setConnected (Cable cable, bool connected)
{
    // Clearing the opposite direction last also keeps a node from being connected to itself.
    auto matrix = processor.getRouting();
    // This changes a copy. The processor gets both directions in one call and never sees the state
    // in between.
    matrix[cable.source][cable.destination] = connected ? 1 : 0;
    matrix[cable.destination][cable.source] = 0;
    processor.seyEffectmatrixProcessor (matrix);
}

//==============================================================================
void MainWindow::effectPopup (int slot)
{
    juce::PopupMenu menu;

    // The menu's item numbers are the effect types themselves. JUCE reports a dismissed menu as 0,
    // so a selectable type must not have that number.
    for (const auto& row : effectProcessData)
        if (row.id != EffectType::in && row.id != EffectType::out)
            menu.addItem ((int) row.id, row.name);

    // The choice arrives after this method has returned, so the slot is captured by value.
    showMenu (std::move (menu),
              [this, slot] (int item)
              {
                  processor.setEffectType (slot, (EffectType) item);
                  effectPanel.updateLayout();
              });
}

void MainWindow::conndeletePopup (Cable cable)
{
    juce::PopupMenu menu;
    menu.addItem (1, "Delete");
    // The item number can be ignored, as there is one item and showMenu doesn't pass on a
    // dismissal.
    showMenu (std::move (menu), [this, cable] (int) { setConnected (cable, false); });
}

void MainWindow::showMenu (juce::PopupMenu menu, std::function<void (int item)> onChoice)
{
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (this)
                             .withTargetScreenArea (getScreenBounds())
                             .withMinimumWidth (minimumMenuWidth);
    // Counted up before the menu shows and down again in the callback, whether or not an item was
    // chosen.
    ++numOpenMenus;
    menu.setLookAndFeel (&panelLookAndFeel);
    menu.showMenuAsync (options,
                        [canvas = SafePointer (this), choose = std::move (onChoice)] (int item)
                        {
                            // The canvas may be gone by the time the menu closes. The pointer is
                            // then null, and choose must not run, since it holds a plain this.
                            if (canvas == nullptr)
                                return;

                            --canvas->numOpenMenus;

                            if (item != 0)
                                choose (item);

                            canvas->repaint();
                        });
}
