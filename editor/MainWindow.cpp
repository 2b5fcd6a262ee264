/*
 * Connects the canvas to the processor and keeps its copy of the node boxes. Pan, filter and state
 * changes each end in a repaint; a state change first has the routing reloaded, from which paint
 * lists the cables.
 */
#include "editor/MainWindow.h"

MainWindow::MainWindow (ZelMultiEffectAudioProcessor& p, EffectPanel& strip) : processor (p), effectPanel (strip)
{
    setOpaque (true);

    panelLookAndFeel.menuFont.setHeight (15.0f);
    panelLookAndFeel.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::yellow);
    panelLookAndFeel.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff3c3c3c));

    // Gives the mouse boxes to aim at even before the first paint.
    loadNodePositions();
    processor.reloadRouting();

    for (int slot = firstSlot; slot <= lastSlot; ++slot)
        getPanParameter (slot).addListener (this);

    processor.filterChangedBroadcaster.addChangeListener (this);
    processor.stateChangedBroadcaster.addChangeListener (this);
}

MainWindow::~MainWindow()
{
    // This also takes the look-and-feel off the menu.
    if (numOpenMenus > 0)
        juce::PopupMenu::dismissAllActiveMenus();

    // The parameters and broadcasters belong to the processor, so a listener left registered would
    // be called after its destruction.
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
        getPanParameter (slot).removeListener (this);

    processor.filterChangedBroadcaster.removeChangeListener (this);
    processor.stateChangedBroadcaster.removeChangeListener (this);
}

void MainWindow::setPressedPanelNode (std::optional<int> node)
{
    pressedPanelNode = node;
    repaint();
}

void MainWindow::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &processor.stateChangedBroadcaster)
        processor.reloadRouting();

    repaint();
}

juce::RangedAudioParameter& MainWindow::getPanParameter (int slot) const
{
    // Returns a reference, so each slot's pan ID has to exist among the parameters.
    return *processor.apvts.getParameter (nodeID (Stem::effectPan, slot));
}

void MainWindow::loadNodePositions()
{
    // Shifts a box of fixed size from the origin, so the stored position is its top left corner.
    for (int node = 0; node < numNodes; ++node)
        nodes[node] = effectData (nodeWidth, nodeHeight) + processor.getNodePosition (node);
}
