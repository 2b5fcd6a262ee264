/*
 * Gives a test a Rig with an open editor, and helpers that find its panels and measure points on
 * the canvas. The panels are looked up on each call and belong to the current editor, so a
 * reference must not be kept across close() or open().
 */
#pragma once

#include "editor/PluginEditor.h"
#include "tests/support/Ui.h"

/** An instance whose window is on the screen. */
struct EditorTest : testing::Test, Rig
{
    EditorTest() { open(); }

    void open()
    {
        /* createEditorIfNeeded returns an editor that is still active, so without this reset()
           would be handed the pointer it already owns. */
        close();
        editor.reset (processor.createEditorIfNeeded());
        show (*editor);
    }

    void close()
    {
        if (editor != nullptr)
            processor.editorBeingDeleted (editor.get());

        editor.reset();
    }

    void TearDown() override
    {
        close();
        /* Delivers what the window has posted while the processor still exists. */
        runMessageLoop();
    }

    GlobalPanel& bar() const { return *findChildren<GlobalPanel> (*editor).at (0); }
    MainWindow& canvas() const { return *findChildren<MainWindow> (*editor).at (0); }
    EffectPanel& strip() const { return *findChildren<EffectPanel> (*editor).at (0); }

    /** The header of the panel in a slot's column, if there is one. */
    juce::Label* header (int slot) const
    {
        /* Columns are 100 wide, so slot 2 is probed at x = 150, its middle. */
        return dynamic_cast<juce::Label*> (strip().getComponentAt (100 * slot - 50, 15));
    }

    /** On the canvas. */
    Point centreOf (int node) const { return processor.getNodePosition (node).translated (35, 25); }
    Point portOf (int node) const { return centreOf (node).translated (35, 0); }

    juce::Colour pixelAt (Point point) const { return snapshot (canvas()).getPixelAt (point.x, point.y); }
    bool glows (int node) const { return pixelAt (centreOf (node).translated (0, 30)) != juce::Colours::black; }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
