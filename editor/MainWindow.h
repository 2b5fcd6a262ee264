#pragma once

#include "editor/CanvasGeometry.h"
#include "editor/EffectPanel.h"

/** The graph canvas, where the user moves nodes, draws, weights and deletes cables, and picks each slot's effect.

    It draws from the parameters and edits only them. CanvasGestures.cpp has its mouse handling and menus, and
    CanvasPainting.cpp its drawing.
*/
class MainWindow final : public juce::Component,
                         private juce::ChangeListener,
                         private juce::AudioProcessorParameter::Listener,
                         private juce::AsyncUpdater
{
public:
    MainWindow (ZelMultiEffectAudioProcessor&, EffectPanel&);
    ~MainWindow() override;

    /** Marks the node whose effect panel the mouse is pressing. */
    void setPressedPanelNode (std::optional<int> node);

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void parameterValueChanged (int, float) override { triggerAsyncUpdate(); } // a pan, from any thread
    void parameterGestureChanged (int, bool) override {}
    void handleAsyncUpdate() override { repaint(); }

    juce::RangedAudioParameter& getPanParameter (int slot) const;
    void loadNodePositions();

    std::optional<int> findNodeAt (juce::Point<int>) const;
    std::optional<Cable> findCableByMidpoint (juce::Point<int>) const;
    std::optional<Cable> findCableByLine (juce::Point<int>) const;
    juce::Line<int> getCentreLine (Cable) const;

    void dragGain (Cable, int y);
    void dragNode (int node, juce::Point<int> centre);
    void setConnected (Cable, bool connected);

    void effectPopup (int slot);
    void conndeletePopup (Cable);
    void showMenu (juce::PopupMenu, std::function<void (int item)> onChoice);

    void drawNode (juce::Graphics&, int node) const;
    void drawCaption (juce::Graphics&, int node) const;
    void drawOuterArrows (juce::Graphics&) const;
    void drawConnection (juce::Graphics&, Cable) const;

    ZelMultiEffectAudioProcessor& processor;
    EffectPanel& effectPanel;
    MyLookAndFeelx panelLookAndFeel; // for the menus only
    int numOpenMenus = 0;            // the next can open before the result of the last has arrived

    PerNode<effectData> nodes; // as last drawn, which is what the mouse aims at
    std::optional<int> pressedPanelNode;
    std::optional<int> selectedNode;               // moved by the drag
    std::optional<int> connectSource, hoverTarget; // of the cable being drawn
    juce::Point<int> cableStart, mousePosition;
    std::optional<Cable> hoveredCable, grabbedCable; // the drag changes the grabbed cable's gain
    juce::Point<int> grabPosition;                   // of the last gain step

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};
