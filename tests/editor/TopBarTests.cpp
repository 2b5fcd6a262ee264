/*
 * Works the top bar as a user would, with clicks on its buttons and keys for its dialogs, and
 * checks the preset file, the selector and the parameters. Presets are told apart by their chorus
 * rate. The selector's IDs are the preset numbers counted from 1, and 0 means that none is shown.
 */
#include "tests/support/EditorTest.h"

namespace
{
struct TopBar : EditorTest
{
    juce::ComboBox& selector() const { return *findChildren<juce::ComboBox> (bar()).at (0); }
    // Needs an open dialog. The cast to a reference throws if something else is modal, such as a
    // menu.
    static juce::AlertWindow& dialog() { return dynamic_cast<juce::AlertWindow&> (*getModal()); }

    void click (const juce::String& text) const { Mouse (findButton (bar(), text)).click(); }

    /** Saves a preset that can be told by its chorus rate. */
    void save (const juce::String& name, float rate) const
    {
        set ("CHORUSRATE1", rate);
        click ("Save");
        dialog().getTextEditor ("Preset")->setText (name);
        pressKey (juce::KeyPress::returnKey);
    }

    // Return confirms the deletion and escape cancels it.
    void deleteAndPress (int keyCode) const
    {
        click ("Delete");
        EXPECT_EQ (dialog().getName(), "The preset will be deleted.");
        pressKey (keyCode);
    }

    // The notification is synchronous, so the preset has been applied when this returns.
    void select (int program) const { selector().setSelectedId (program, juce::sendNotificationSync); }
};

TEST_F (TopBar, SavesSelectsAndDeletesPresets)
{
    save ("A", 1.0f);
    save ("B", 2.0f);
    save ("C", 3.0f);
    EXPECT_EQ (listFile (presetFile), "A,B,C");
    EXPECT_EQ (selector().getText(), "C");

    select (1);
    EXPECT_FLOAT_EQ (get ("CHORUSRATE1"), 1.0f);

    // B moves up into the place of the deleted A, and its values are applied as well.
    deleteAndPress (juce::KeyPress::returnKey);
    EXPECT_EQ (listFile (presetFile), "B,C");
    EXPECT_EQ (selector().getText(), "B");
    EXPECT_FLOAT_EQ (get ("CHORUSRATE1"), 2.0f);

    // C is the last of the two, so the selection falls back to the one before it.
    select (2);
    deleteAndPress (juce::KeyPress::returnKey);
    EXPECT_EQ (selector().getText(), "B");

    deleteAndPress (juce::KeyPress::returnKey);
    EXPECT_EQ (listFile (presetFile), "B") << "the only preset stays";
}

TEST_F (TopBar, CancellingChangesNothing)
{
    click ("Save");
    EXPECT_EQ (dialog().getName(), "Add Preset");
    EXPECT_EQ (dialog().getTextEditorContents ("Preset"), "Preset ?");
    pressKey (juce::KeyPress::escapeKey);
    EXPECT_FALSE (presetFile.exists());

    save ("A", 1.0f);
    save ("B", 2.0f);
    deleteAndPress (juce::KeyPress::escapeKey);
    EXPECT_EQ (listFile (presetFile), "A,B");
}

TEST_F (TopBar, ASinglePresetWithoutANameCanBeRecalled)
{
    set ("GLOBALMIXVOLUME", -20.0f);
    save ("", 1.0f);
    open();
    // Moves the volume away from the saved -20 dB, so that only a recall can give the gain of 0.1
    // * 0.95 at the end.
    set ("GLOBALMIXVOLUME", 0.0f);

    // It is the item that shows, and there is no other to go through.
    Mouse (selector()).click();
    runMessageLoop();
    chooseMenuItem (1);
    runMessageLoop();
    // The selector makes up a text for the item, while the stored name stays empty.
    EXPECT_EQ (selector().getText(), "Preset 1");
    EXPECT_EQ (processor.getProgramName (1), "");
    EXPECT_NEAR (getSteadyGain(), 0.095f, 1.0e-5f);
}

TEST_F (TopBar, DeleteTakesThePresetShownAndNotTheHostsProgram)
{
    for (const auto* name : { "A", "B", "C" })
        processor.addPresetFromParameters (name);

    open();
    // The host's choice of program doesn't reach the selector, so Delete has nothing to act on.
    processor.setCurrentProgram (1);
    deleteAndPress (juce::KeyPress::returnKey);
    EXPECT_EQ (listFile (presetFile), "A,B,C") << "none is shown";

    // The selector shows B while the host has moved on to A, and B is the one that goes.
    select (2);
    processor.setCurrentProgram (1);
    deleteAndPress (juce::KeyPress::returnKey);
    EXPECT_EQ (listFile (presetFile), "A,C");
}

TEST_F (TopBar, AFailedWriteRaisesAnAlertThatNamesTheFile)
{
    save ("A", 1.0f);
    // Without its folder the preset file can't be written, neither for the new preset nor for the
    // deletion.
    folder.folder.deleteRecursively();

    const auto expectAlert = [&]
    {
        ASSERT_NE (getModal(), nullptr);
        EXPECT_TRUE (dialog().getDescription().contains (presetFile.getFullPathName()));
        pressKey (juce::KeyPress::returnKey);
    };

    save ("B", 2.0f);
    expectAlert();
    deleteAndPress (juce::KeyPress::returnKey);
    expectAlert();
}

TEST_F (TopBar, AReopenedWindowShowsTheLastSelectionWithoutApplyingIt)
{
    save ("A", 1.0f);
    save ("B", 2.0f);
    select (1);
    // No preset has a rate of 9, so the value would change if opening the window applied the
    // selection.
    set ("CHORUSRATE1", 9.0f);

    open();
    EXPECT_EQ (selector().getText(), "A");
    EXPECT_FLOAT_EQ (get ("CHORUSRATE1"), 9.0f);

    // The state names a third preset where only two exist, so none is shown.
    restoreState (makeStateBlock (R"(<ZelMultiEffect savedPresetNo="3"/>)"));
    open();
    EXPECT_EQ (selector().getSelectedId(), 0);
}

TEST_F (TopBar, ResetAllRestoresTheSoundAndThePanelsButKeepsTheSelection)
{
    processor.setEffectType (1, EffectType::filter);
    wire ({});
    save ("A", 1.0f);
    // The panels are replaced by way of the message loop, so it has to run before the headers are
    // read, here and after the reset.
    runMessageLoop();
    EXPECT_EQ (header (1)->getText(), "Filter");
    EXPECT_EQ (getSteadyGain(), 0.0f);

    click ("Reset All");
    runMessageLoop();
    EXPECT_EQ (header (1)->getText(), "Reverb");
    // 0.70795 is -3 dB, the default volume, on top of the 0.95 of the default cable.
    EXPECT_NEAR (getSteadyGain(), 0.95f * 0.70795f, 1.0e-5f);
    EXPECT_EQ (selector().getText(), "A");
}

TEST_F (TopBar, TheSlidersSetTheGlobalMix)
{
    // Both drags end beyond the sliders, which span x = 696 to 894 and 894 to 1092, so the values
    // stop at the ends of their ranges.
    Mouse (bar()).drag ({ 800, 25 }, { 690, 25 });
    Mouse (bar()).drag ({ 1000, 25 }, { 1099, 25 });

    EXPECT_EQ (get ("GLOBALDRYWET"), 0.0f);
    EXPECT_EQ (get ("GLOBALMIXVOLUME"), 6.0f);
}

TEST_F (TopBar, HasItsControlsInPlace)
{
    std::vector<Area> bounds;

    for (const auto* child : bar().getChildren())
        bounds.push_back (child->getBounds());

    // The list is in the order of the child components, so a control that is added in another
    // place fails too.
    EXPECT_EQ (bounds, (std::vector<Area> { { 4, 8, 198, 24 },
                                            { 864, -1, 30, 20 },
                                            { 701, -1, 30, 20 },
                                            { 1032, -1, 60, 20 },
                                            { 894, 4, 198, 32 },
                                            { 207, 10, 89, 20 },
                                            { 306, 10, 89, 20 },
                                            { 405, 10, 89, 20 },
                                            { 548, 8, 99, 24 },
                                            { 696, 4, 198, 32 },
                                            { 499, 8, 49, 24 } }));
}
} // namespace
