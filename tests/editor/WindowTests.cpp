/*
 * Tests the editor window as a whole: its layout, the panels and colours of the slots, its
 * keyboard focus, and above all what happens when it or a panel goes away in the middle of
 * something. Many tests call open() to replace the window and runMessageLoop() to deliver what is
 * still queued, as the panels follow the parameters only then.
 */
#include "tests/support/EditorTest.h"

namespace
{
using Window = EditorTest;

TEST_F (Window, StacksTheBarTheCanvasAndTheStrip)
{
    EXPECT_EQ (bar().getBounds(), Area (0, 0, 1100, 40));
    EXPECT_EQ (canvas().getBounds(), Area (0, 40, 1100, 410));
    EXPECT_EQ (strip().getBounds(), Area (0, 450, 1100, 290));

    // The strip gets the 260 pixels that the bar leaves and the canvas gets none. Columns are cut
    // off at the right edge: the third starts at 200 and keeps 50 pixels, the last has no width.
    editor->setSize (250, 300);
    EXPECT_EQ (canvas().getHeight(), 0);
    EXPECT_EQ (strip().getChildComponent (2)->getBounds(), Area (200, 0, 50, 260));
    EXPECT_EQ (strip().getChildComponent (10)->getBounds(), Area (250, 0, 0, 260));
}

TEST_F (Window, ASlotWithoutAnEffectLeavesOnlyItsOwnColumnEmpty)
{
    // Types are truncated, not rounded: 3.99 is 3, a chorus, and 0.5 is 0, no effect. 12 and 13
    // leave a slot without an effect as well.
    set ({ { "EFFECTTYPE1", 3.99f }, { "EFFECTTYPE2", 0.5f }, { "EFFECTTYPE4", 12.0f }, { "EFFECTTYPE6", 13.0f } });
    restoreState (saveState());
    runMessageLoop();

    juce::StringArray titles;

    for (int slot = 1; slot <= 11; ++slot)
    {
        titles.add (header (slot) != nullptr ? header (slot)->getText() : "-");
        // Nodes whose slot has no panel are pressed too, which must do no harm.
        Mouse (canvas()).moveTo (centreOf (slot)).press().release();
    }

    EXPECT_EQ (titles.joinIntoString (" "),
               "Chorus - Chorus - Distortion - Vibrato Tremola PitchShift CombFilter Filter");
}

TEST_F (Window, HeadersAndNodesHaveTheColourOfTheirSlotWhateverItRuns)
{
    const juce::uint32 colours[] = { 0xff91b2c7, 0xff9e91c7, 0xffc291c2, 0xffc79113, 0xffc7bd91, 0xffa3c791,
                                     0xff91c7ad, 0xfffde0d9, 0xffcaefd1, 0xfffcffe9, 0xfffcbbe9 };

    // Gives each slot the type after its own number, and 11 wraps round to 1, so a colour that
    // followed the effect would show.
    for (int slot = 1; slot <= 11; ++slot)
        processor.setEffectType (slot, (EffectType) (slot % 11 + 1));

    open();

    for (int slot = 1; slot <= 11; ++slot)
    {
        const juce::Colour colour (colours[slot - 1]);
        EXPECT_EQ (header (slot)->findColour (juce::Label::textColourId), colour) << slot;
        EXPECT_EQ (pixelAt (centreOf (slot).translated (-25, 24)), colour) << slot;

        strip().setFocusEffect (slot, true);
        EXPECT_EQ (header (slot)->findColour (juce::Label::textColourId), colour.withBrightness (1.0f)) << slot;
    }
}

TEST_F (Window, ClosesItsDialogsAndMenusWithIt)
{
    processor.addPresetFromParameters ("A");
    processor.addPresetFromParameters ("B");
    processor.setCurrentProgram (2);
    const auto before = getAll();

    const std::pair<const char*, std::function<void()>> cases[] = {
        { "Save", [&] { Mouse (findButton (bar(), "Save")).click(); } },
        { "Delete", [&] { Mouse (findButton (bar(), "Delete")).click(); } },
        { "the effect menu", [&] { Mouse (canvas()).rightClick (centreOf (1)); } },
        { "the cable menu",
          [&] {
              Mouse (canvas()).rightClick ({ 300, 75 });
          } },
        { "the preset list", [&] { findChildren<juce::ComboBox> (bar()).at (0)->showPopup(); } },
        { "a panel's list",
          [&] { findChildren<juce::ComboBox> (*strip().getChildComponent (4)).at (0)->showPopup(); } },
    };

    for (const auto& [name, openIt] : cases)
    {
        // Also with an answer that is still on its way to the handler.
        for (const auto answered : { false, true })
        {
            open();
            openIt();
            // Turns null when the component is deleted, which tells a dialog that is gone from one
            // that is merely hidden.
            const juce::Component::SafePointer modal (getModal());
            ASSERT_NE (modal, nullptr) << name;

            // Ends the modal state with a result of 1, but the message loop doesn't run before the
            // window closes, so the handler's turn comes after that.
            if (answered)
                modal->exitModalState (1);

            close();
            EXPECT_EQ (getModal(), nullptr) << name;

            runMessageLoop();
            EXPECT_EQ (modal, nullptr) << name;
        }
    }

    // None of the answers may have saved, deleted or changed anything.
    EXPECT_EQ (getAll(), before);
    EXPECT_EQ (listPresets (processor), "A,B");
}

/** A listener that is left behind shows as a use after free under AddressSanitizer. */
TEST_F (Window, LeavesNoListenerBehind)
{
    close();
    // These changes and the reset would call on a panel or a plot that was still registered, and
    // the message loop brings up any update that was put off.
    set ({ { "EFFECTPAN3", 0.5f }, { "FILTERQ3", 0.5f } });
    processor.resetAllParameters();
    runMessageLoop();
}

struct Gestures final : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool isStarting) override { events.push_back (isStarting); }

    // True for the start of a gesture and false for its end, in the order of their arrival.
    std::vector<bool> events;
};

TEST_F (Window, APanelReplacedDuringADragEndsItsGestureAndItsMark)
{
    Gestures gestures;
    parameter ("REVERBROOMSIZE1").addListener (&gestures);

    Mouse mouse (strip());
    mouse.moveTo ({ 30, 90 }).press();
    // Replaces the panel while the button is still down on its knob, so the release below finds
    // another component there.
    processor.resetAllParameters();
    runMessageLoop();
    mouse.release();
    EXPECT_FALSE (glows (1));

    close();
    // The recorder is a local object, so it has to leave the parameter before it is destroyed.
    parameter ("REVERBROOMSIZE1").removeListener (&gestures);
    EXPECT_EQ (gestures.events, (std::vector { true, false }));
}

TEST_F (Window, ClosedDuringADragInTheTopBarEndsThatGestureOnly)
{
    for (const auto& [id, x] : { std::pair { "GLOBALDRYWET", 800 }, { "GLOBALMIXVOLUME", 1000 } })
    {
        Gestures gestures;
        parameter (id).addListener (&gestures);

        // In the first pass the window closes in mid-drag and has to end the gesture itself. In
        // the second the release has ended it, and closing must not do so again.
        for (const auto isReleased : { false, true })
        {
            Mouse mouse (bar());
            mouse.moveTo ({ x, 25 }).press();

            if (isReleased)
                mouse.release();

            open();
            // A release over the new window belongs to no drag of its own, so it must not add
            // another end.
            Mouse (bar()).release();
        }

        parameter (id).removeListener (&gestures);
        EXPECT_EQ (gestures.events, (std::vector { true, false, true, false })) << id;
    }
}

TEST_F (Window, LeavesEveryKeyToTheHost)
{
    processor.addPresetFromParameters ("A");
    open();
    EXPECT_TRUE (juce::KeyboardFocusTraverser().getAllComponents (editor.get()).empty());

    using Key = juce::KeyPress;

    // The points are in the editor's coordinates: Reset All in the bar, node 3 below the bar's 40
    // pixels, and the knob at (30, 90) of the strip, which starts at 450.
    for (const auto resetNodeOrKnob : { Point (250, 20), centreOf (3).translated (0, 40), Point (30, 540) })
    {
        Mouse (*editor).moveTo (resetNodeOrKnob).press().release();
        runMessageLoop();
        // A value that isn't the default gives away a key that presses Reset All once more.
        set ("CHORUSRATE1", 7.0f);
        const auto before = getAll();

        for (const auto key : { Key::returnKey, Key::spaceKey, Key::leftKey, Key::downKey, Key::tabKey })
            EXPECT_FALSE (editor->getPeer()->handleKeyPress (Key (key))) << Key (key).getTextDescription();

        runMessageLoop();
        EXPECT_EQ (getAll(), before);
    }
}

TEST (Standalone, KeepsTheFocusFromTheButtonsAroundTheEditor)
{
    auto rig = Rig::wrappedAs (juce::AudioProcessor::wrapperType_Standalone);

    // The window is declared last and so destroyed first. It doesn't own the two components it
    // shows.
    ZelMultiEffectAudioProcessorEditor editor (rig.processor);
    juce::TextButton settings;
    juce::Component window;
    window.addAndMakeVisible (settings);
    window.addAndMakeVisible (editor);
    window.setSize (1100, 740);
    show (window);

    // A click that the editor lets through could make JUCE look for another component to focus,
    // and the settings button would be a candidate.
    Mouse (editor).click();
    EXPECT_FALSE (settings.hasKeyboardFocus (false));
}
} // namespace
