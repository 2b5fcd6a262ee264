/*
 * Checks the effect panels against a table of their captions, positions, parameters and the list
 * that the Rand button draws for. Panel is both a fixture and a Rig, so its tests reach the
 * parameters and the open panel on one processor. It puts the five controls that all panels share
 * before those of the effect, and finds a component by its place among the panel's children.
 * Changes are tried both ways, from control to parameter and back. The LevelBar tests cover the
 * strip that shows a slot's level, by its computed width and by the pixels painted.
 */
#include "panels/PanelFactory.h"
#include "tests/support/Ui.h"

namespace
{
// Says when a control is visible. Two controls may share one place, such as DELAYTIMEDELAY and
// DELAYTIMEDELAYSYNC, and the toggle decides which of them is seen.
enum Shown
{
    always,
    whenOff, // the panel's toggle
    whenOn
};

struct Control
{
    const char* label; // a knob's caption, a button's text, or else the component's name
    // Lacks the slot's number. It is null for a control without a parameter, which the tests of
    // values skip.
    const char* stem;
    // In the panel's coordinates, at its size of 100 by 290.
    Area bounds;
    Shown shown = always;
};

struct Expected
{
    // Also ends the name of the test, so it has to be unique and free of spaces.
    const char* title;
    std::vector<Control> controls; // in stacking order
    // In the order in which Rand draws, which may differ from the stacking order: the tremolo's
    // wave is third on the panel but drawn last.
    std::vector<const char*> randomised;
};

// Panel expects the same number as the text of a label, "10", so the two have to change together.
constexpr int slot = 10;

// clang-format off
const Expected panels[] = {
    { "Reverb",
      { { "Room", "REVERBROOMSIZE", { 13, 60, 34, 57 } }, { "Damp", "REVERBDAMPING", { 53, 60, 34, 57 } },
        { "Wet", "REVERBWETLEVEL", { 13, 117, 34, 57 } }, { "Dry", "REVERBDRYLEVEL", { 53, 117, 34, 57 } },
        { "Width", "REVERBWIDTH", { 30, 174, 40, 57 } }, { "No Tail", "REVERBINST", { 30, 236, 40, 20 } } },
      { "REVERBROOMSIZE", "REVERBDAMPING", "REVERBWETLEVEL", "REVERBDRYLEVEL", "REVERBWIDTH" } },
    { "Delay",
      { { "DryWet", "DELAYDREYWETDELAY", { 13, 60, 34, 57 } },
        { "Delay", "DELAYTIMEDELAY", { 32, 117, 36, 57 }, whenOff },
        { "Sync", "DELAYTIMEDELAYSYNC", { 32, 117, 36, 57 }, whenOn },
        { "FeedB", "DELAYFEEDBACKDELAY", { 53, 60, 34, 57 } }, { "Sync", "DELAYSYNC", { 30, 187, 40, 20 } } },
      { "DELAYDREYWETDELAY", "DELAYTIMEDELAY", "DELAYTIMEDELAYSYNC", "DELAYFEEDBACKDELAY" } },
    { "Chorus",
      { { "Rate", "CHORUSRATE", { 13, 60, 34, 57 } }, { "Depth", "CHORUSDEPTH", { 53, 60, 34, 57 } },
        { "CDelay", "CHORUSDELAY", { 13, 117, 34, 57 } }, { "FeedBack", "CHORUSFEEDBACK", { 53, 117, 34, 57 } },
        { "Dry/Wet", "CHORUSMIX", { 30, 174, 40, 57 } } },
      { "CHORUSRATE", "CHORUSDEPTH", "CHORUSDELAY", "CHORUSFEEDBACK", "CHORUSMIX" } },
    { "Phasor",
      { { "Depth", "PHASERDEPTH", { 13, 60, 34, 57 } }, { "FeedBack", "PHASERPEEDBAC", { 53, 60, 34, 57 } },
        { "Dry/Wet", "PHASERMIX", { 30, 174, 40, 57 } }, { "Center", "PHASERDECAY", { 53, 117, 34, 57 } },
        { "Rate", "PHASERRATE", { 13, 117, 34, 57 } } },
      { "PHASERDEPTH", "PHASERPEEDBAC", "PHASERMIX", "PHASERDECAY", "PHASERRATE" } },
    { "Distortion",
      { { "Mode", "DISTMODE", { 10, 75, 80, 27 } }, { "Drive", "DISTDRIVE", { 13, 117, 34, 57 } },
        { "Dry/Wet", "DISTMIX", { 53, 117, 34, 57 } }, { "Trhs/Vol", "DISTTRESHOLD", { 13, 174, 34, 57 } },
        { "CutOff", "DISTCUTOFF", { 53, 174, 34, 57 } } },
      { "DISTDRIVE", "DISTMIX", "DISTTRESHOLD", "DISTCUTOFF", "DISTMODE" } },
    { "Decimator",
      { { "Rate", "RATEDECIMATOR", { 30, 60, 40, 57 } }, { "Bit", "BITDECIMATOR", { 30, 117, 40, 57 } },
        { "CutOff", "CUTOFFDECIMATOR", { 30, 174, 40, 57 } } },
      { "RATEDECIMATOR", "BITDECIMATOR", "CUTOFFDECIMATOR" } },
    { "Vibrato",
      { { "Width", "VIBRATOWIDTH", { 30, 60, 40, 57 } }, { "Freq", "VIBRATOLFOFREQ", { 30, 117, 40, 57 } },
        { "Wave", "VIBRATOLFOWAVE", { 14, 190, 72, 25 } } },
      { "VIBRATOWIDTH", "VIBRATOLFOFREQ" } },
    { "Tremola",
      { { "Depth", "TREMOLODEPTH", { 53, 117, 34, 57 } }, { "Freq", "TREMOLOFREQ", { 13, 117, 34, 57 }, whenOff },
        { "Wave", "TREMOLOFWAVE", { 14, 76, 72, 25 } }, { "SyncFreq", "TREMOLOFREQSYNC", { 13, 117, 34, 57 }, whenOn },
        { "Sync", "TREMOLOSYNC", { 23, 231, 54, 20 } }, { "LFO Phase", "TREMOLOOFFSET", { 10, 181, 80, 33 } },
        { "LFO Ph", nullptr, { 10, 214, 80, 10 } } },
      { "TREMOLODEPTH", "TREMOLOFREQ", "TREMOLOFREQSYNC", "TREMOLOOFFSET", "TREMOLOFWAVE" } },
    { "PitchShift",
      { { "Pitch", "PITCHVALUE", { 30, 117, 40, 57 }, whenOff }, { "Down/Up", "PITCHSLIDEVALUE", { 30, 174, 40, 57 } },
        { "Musical", "PITCHMUSICALSET", { 24, 78, 52, 21 } },
        { "Octave", "PITCHMUSICALOCTAVE", { 13, 117, 34, 57 }, whenOn },
        { "Semi", "PITCHMUSICALFINE", { 53, 117, 34, 57 }, whenOn } },
      { "PITCHVALUE", "PITCHSLIDEVALUE", "PITCHMUSICALOCTAVE", "PITCHMUSICALFINE" } },
    { "CombFilter",
      { { "", "COMBFILTERDELAY", { 30, 60, 40, 57 } }, { "Depth", "COMBFILTERDEPTH", { 53, 159, 34, 57 } },
        { "Freq", "COMBFILTERLFOFREQ", { 13, 159, 34, 57 }, whenOff },
        { "Wave", "COMBFILTERLFOWAVE", { 14, 118, 72, 25 } },
        { "SyncFreq", "COMBFILTERLFOFREQSYNC", { 13, 159, 34, 57 }, whenOn },
        { "Sync", "COMBFILTERSYNC", { 23, 226, 54, 20 } } },
      { "COMBFILTERDELAY", "COMBFILTERDEPTH", "COMBFILTERLFOFREQ", "COMBFILTERLFOFREQSYNC" } },
    { "Filter",
      { { "Cutoff", "FILTERCUTOFF", { 13, 99, 34, 44 } }, { "Q", "FILTERQ", { 53, 99, 34, 44 } },
        { "", "FILTERTYPE", { 10, 70, 80, 24 } }, { "LFO Frq", "FILTERLFOFREQ", { 13, 172, 34, 52 }, whenOff },
        { "LFO Dpt", "FILTERLFODEPTH", { 53, 172, 34, 52 } }, { "", "FILTERLFOWAVETYPE", { 7, 230, 46, 22 } },
        { "Sync", "FILTERLFOSYNC", { 57, 230, 36, 22 } }, { "LFO T", "FILTERLFOSYNCFREQ", { 13, 172, 34, 52 }, whenOn },
        { "", "FILTERLFOOFSET", { 10, 143, 80, 33 } }, { "LFO Ph", nullptr, { 0, 148, 50, 10 } } },
      { "FILTERLFOFREQ", "FILTERLFODEPTH", "FILTERCUTOFF", "FILTERQ", "FILTERLFOSYNCFREQ", "FILTERLFOOFSET",
        "FILTERTYPE", "FILTERLFOWAVETYPE" } },
};
// clang-format on

juce::StringArray getExpectedItems (const juce::String& stem)
{
    // An item's index is the parameter's value, so the order counts. A stem not named here is
    // taken for the wave of an LFO.
    if (stem == "FILTERTYPE")
        return { "LowPass", "BandPass", "HighPass", "NoFilter" };

    if (stem == "DISTMODE")
        return { "ByPass",   "AnalogClip 1", "AnalogClip 2", "Hard Clip",    "Hard Analog",  "Rectifier",
                 "FoldBack", "Non Linear 1", "Sqr root",     "Non Linear 2", "Waveshaper 1", "Waveshaper 2" };

    return { "SIN", "SQR", "SAW", "INV" };
}

juce::String labelOf (juce::Component& component)
{
    // A knob has its caption in a member of its own, so it is asked first. Combo boxes and plain
    // sliders match none of the casts and are known by their component name.
    if (const auto* knob = dynamic_cast<CustomRoratySlider*> (&component))
        return knob->caption;

    if (const auto* button = dynamic_cast<juce::Button*> (&component))
        return button->getButtonText();

    const auto* label = dynamic_cast<juce::Label*> (&component);
    return label != nullptr ? label->getText() : component.getName();
}

/** A control's value, in its parameter's units. */
float valueOf (juce::Component& component)
{
    if (const auto* slider = dynamic_cast<juce::Slider*> (&component))
        return (float) slider->getValue();

    if (const auto* box = dynamic_cast<juce::ComboBox*> (&component))
        return (float) box->getSelectedItemIndex();

    // The cast is to a reference, so a component of some other kind throws instead of passing for
    // a button that is off.
    return dynamic_cast<juce::Button&> (component).getToggleState() ? 1.0f : 0.0f;
}

/** As much of a label's text as it has room for on one line. */
juce::String getFittedText (const juce::Label& label)
{
    // Lays the text out within the label's border and lets it shrink as far as the label allows.
    // Text that still does not fit is cut short, so the result then differs from the full text.
    const auto room = label.getBorderSize().subtractedFrom (label.getLocalBounds()).toFloat();
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (label.getFont(), label.getText(), 0.0f, 0.0f, room.getWidth(), room.getHeight(),
                          label.getJustificationType(), 1, label.getMinimumHorizontalScale());
    juce::String shown;

    for (const auto& glyph : glyphs)
        shown += glyph.getCharacter();

    return shown;
}

/** Gives a control another value. */
void operate (juce::Component& component)
{
    // The new value has to differ from the one before, or the caller's check for a change fails.
    // Item 3 is the last in the shortest lists, which have four.
    if (auto* slider = dynamic_cast<juce::Slider*> (&component))
        slider->setValue (slider->proportionOfLengthToValue (0.72));
    else if (auto* box = dynamic_cast<juce::ComboBox*> (&component))
        box->setSelectedItemIndex (3);
    else
        Mouse (component).click();

    // A combo box reports its change asynchronously, so the parameter follows only once messages
    // have been handled.
    runMessageLoop (0);
}

// Opens the panel of one effect in slot 10; the test parameter is the effect's type, from 1 to 11.
struct Panel : testing::TestWithParam<int>, Rig
{
    Panel()
    {
        // The shared controls come first because componentOf takes the index in this list for the
        // index of the child, so the whole list has to follow the stacking order.
        controls = { { expected.title, nullptr, { 0, 0, 100, 30 } },
                     { "Rand", nullptr, { 25, 261, 50, 24 } },
                     { "10", nullptr, { 3, 270, 20, 10 } },
                     { "", "EFFECTPAN", { 0, 33, 100, 24 } },
                     { "Pan", nullptr, { 0, 31, 30, 13 } } };
        controls.insert (controls.end(), expected.controls.begin(), expected.controls.end());

        // Set before the panel is opened, since createEffectPanel gets only the processor and the
        // slot, and not the type.
        processor.setEffectType (slot, (EffectType) GetParam());
        open();
    }

    // May be called again within a test. It then replaces the panel, and references to components
    // of the old one are no longer valid.
    void open()
    {
        panel = createEffectPanel (processor, slot);
        panel->setSize (100, 290);
        show (*panel);
    }

    juce::Component& componentOf (const Control& control) const
    {
        // The index comes from the control's address, so the argument has to be an element of
        // controls itself. A copy, as from a loop by value, would give a meaningless index.
        return *panel->getChildComponent ((int) (&control - controls.data()));
    }

    void expectShownFor (bool isOn) const
    {
        // With the toggle on, everything but whenOff has to be visible, and with it off everything
        // but whenOn; always passes in both cases.
        for (const auto& control : controls)
            EXPECT_EQ (componentOf (control).isVisible(), control.shown != (isOn ? whenOff : whenOn)) << control.label;
    }

    // Types count from 1 and the table from 0, so type 1 is the first entry, Reverb. The table has
    // to keep the order of the types.
    const Expected& expected = panels[GetParam() - 1];
    std::vector<Control> controls;
    // Destroyed before the Rig base, whose processor it was created with.
    std::unique_ptr<EffectTemplatePanel> panel;
};

TEST_P (Panel, HasItsControlsInPlace)
{
    // Fatal, because with a child missing componentOf would dereference a null pointer in the
    // loop.
    ASSERT_EQ (panel->getNumChildComponents(), (int) controls.size());

    for (const auto& control : controls)
    {
        EXPECT_EQ (labelOf (componentOf (control)), control.label);
        EXPECT_EQ (componentOf (control).getBounds(), control.bounds) << control.label;
    }

    expectShownFor (false);
}

TEST_P (Panel, EachControlMovesOnlyItsOwnParameterAndFollowsItBack)
{
    for (const auto& control : controls)
    {
        if (control.stem == nullptr)
            continue;

        const auto id = nodeID (control.stem, slot);
        const auto original = get (id);
        const auto before = getAll();

        operate (componentOf (control));
        EXPECT_NE (get (id), original) << id;
        EXPECT_FLOAT_EQ (get (id), valueOf (componentOf (control))) << id;

        set (id, original);
        EXPECT_FLOAT_EQ (valueOf (componentOf (control)), original) << id;
        // Only this parameter was put back, so equality of them all shows that operating the
        // control moved no other.
        EXPECT_EQ (getAll(), before) << id;

        if (dynamic_cast<juce::Button*> (&componentOf (control)) != nullptr)
        {
            expectShownFor (false);
            operate (componentOf (control));
            expectShownFor (true);
            // A panel opened while the toggle is on has to read that from the parameter, without a
            // change to tell it. The component is looked up anew each time because the old ones
            // are gone.
            open();
            expectShownFor (true);
            set (id, original);
        }
    }
}

TEST_P (Panel, EachControlShowsItsParametersValue)
{
    for (const auto& control : controls)
    {
        if (control.stem == nullptr)
            continue;

        const auto id = nodeID (control.stem, slot);
        auto& component = componentOf (control);

        if (auto* slider = dynamic_cast<juce::Slider*> (&component))
        {
            // Set from the parameter's side, after which the slider has to word the value exactly
            // as the parameter does.
            parameter (id).setValueNotifyingHost (0.72f);
            EXPECT_EQ (slider->getTextFromValue (slider->getValue()), parameter (id).getCurrentValueAsText()) << id;
        }
        else if (dynamic_cast<juce::ComboBox*> (&component) != nullptr)
        {
            const auto items = getExpectedItems (control.stem);

            for (int item = 0; item < items.size(); ++item)
            {
                set (id, (float) item);
                // The box shows its choice in a label. Comparing the fitted text also catches an
                // item that is too long for the box.
                EXPECT_EQ (getFittedText (*findChildren<juce::Label> (component).at (0)), items[item]) << id;
            }
        }
        else
        {
            for (const auto isOn : { true, false })
            {
                set (id, isOn ? 1.0f : 0.0f);
                const auto image = snapshot (component);
                // Looks at the middle of the button close to its top edge, which has to be bright
                // when on and dark when off. The text is measured separately, away from the edges.
                EXPECT_EQ (image.getPixelAt (image.getWidth() / 2, 2).getBrightness() > 0.5f, isOn) << id;
                EXPECT_GT (getContrast (image, image.getBounds().reduced (4)), 0.4f) << "the text of " << id;
            }
        }
    }
}

TEST_P (Panel, RandDrawsForItsListInOrderAndChangesNothingElse)
{
    constexpr int seed = 7;
    juce::Random random (seed);
    Rig drawn;
    drawn.processor.setEffectType (slot, (EffectType) GetParam());

    for (const juce::String stem : expected.randomised)
    {
        const auto id = nodeID (stem, slot);
        const auto range = drawn.parameter (id).getNormalisableRange().getRange();
        // Repeats with the same seed what the button should do, one draw for each stem. A combo
        // box gets a whole number up to and including its end, so DISTMODE, from 0 to 11, needs
        // nextInt (12); others get a random fraction of their range.
        const auto isComboBox = stem.contains ("WAVE") || stem.endsWith ("MODE") || stem.endsWith ("TYPE");

        drawn.set (id, isComboBox ? (float) random.nextInt ((int) range.getEnd() + 1)
                                  : range.getStart() + range.getLength() * random.nextFloat());
    }

    // JUCE forbids seeding the shared generator, but not replacing it.
    juce::Random::getSystemRandom() = juce::Random (seed);
    Mouse (findButton (*panel, "Rand")).click();
    runMessageLoop();

    // Covers parameters outside the list too: the vibrato's wave has a control but is not drawn,
    // so it has to keep its value.
    EXPECT_EQ (getAll(), drawn.getAll());
}

INSTANTIATE_TEST_SUITE_P (Effect, Panel, testing::Range (1, 12),
                          [] (const auto& test) { return panels[test.param - 1].title; });

TEST (LevelBar, GrowsWithTheLevelOfBothChannels)
{
    // The length stays within 0 and 99 in an area 100 wide, so a level of 500 gives no more than
    // one of 6. The cases with unequal channels show that a single one is enough to move the bar.
    const std::tuple<float, float, float> cases[] = { { -100.0f, -100.0f, 0.0f },
                                                      { -48.0f, -200.0f, 2.0f },
                                                      { 0.0f, 0.0f, 89.27f },
                                                      { 6.0f, -100.0f, 99.0f },
                                                      { 500.0f, 0.0f, 99.0f } };

    // The tolerance allows for 89.27 being rounded to two decimals.
    for (const auto& [left, right, length] : cases)
        EXPECT_NEAR (getLevelBar ({ 100, 30 }, left, right).getWidth(), length, 0.005f) << left;
}

TEST (LevelBar, FollowsEitherChannelOfItsOwnSlotAndNoOther)
{
    // Takes the first and the last slot, each with signal in a different channel; the other
    // channel is cleared below.
    for (const auto& [playing, channel] : { std::pair { 1, 0 }, { 11, 1 } })
    {
        Rig rig;

        for (int node = 1; node <= 11; ++node)
            rig.processor.setEffectType (node, EffectType::tremolo);

        auto input = constant (1024, 0.5f);
        input.clear (1 - channel, 0, 1024);
        rig.wire ({ { 0, playing }, { playing, 12 } });
        rig.render (input);

        // All slots run the same effect but only one gets signal, so green in another panel would
        // mean that it shows the level of the wrong slot.
        for (int node = 1; node <= 11; ++node)
        {
            const auto panel = createEffectPanel (rig.processor, node);
            panel->setSize (100, 290);
            EXPECT_EQ (snapshot (*panel).getPixelAt (50, 28) == juce::Colours::lightgreen, node == playing) << node;
        }
    }
}

TEST (LevelBar, IsTheOnlyThingRepaintedAndOnlyWhenItMoves)
{
    Rig rig;
    rig.wire ({ { 0, 8 }, { 8, 12 } });

    const auto panel = createEffectPanel (rig.processor, 8);
    panel->setSize (100, 290);
    show (*panel);
    EXPECT_NE (snapshot (*panel).getPixelAt (10, 28), juce::Colours::lightgreen);

    PaintProbe probe (*panel);
    // Painting that is left over from opening the panel has to end first, or it would be taken for
    // that of the bar.
    EXPECT_TRUE (probe.settle());

    rig.render (constant (1024, 0.1f, 1));
    const auto repainted = probe.awaitPaint();
    // An empty area is ruled out separately, as it would mean that nothing was painted. What was
    // painted has to lie within a strip 3 pixels high, so the controls below must not be redrawn
    // with it.
    EXPECT_TRUE (! repainted.isEmpty() && Area (2, 27, 60, 3).contains (repainted)) << repainted.toString();
    EXPECT_EQ (snapshot (*panel).getPixelAt (10, 28), juce::Colours::lightgreen);
}
} // namespace
