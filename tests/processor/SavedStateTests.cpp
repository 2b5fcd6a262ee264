/*
 * Checks the saved state in both directions: what the processor writes, and what it makes of
 * blocks that are valid, damaged or odd. A block is a magic word, a length and XML text with a
 * terminator. The tests build blocks with makeStateBlock, damage the header with withHeaderWord,
 * and compare the result with the values of a second Rig or with a knob set beforehand.
 */
#include "tests/support/Rig.h"

namespace
{
std::string textOf (const juce::MemoryBlock& block)
{
    // Skips two four-byte header words and reads up to the terminating zero, so the block must
    // hold a complete, terminated text.
    return block.begin() + 8;
}

// Offset 0 is the magic word and offset 4 the length. The block is passed by value, so the
// caller's copy stays intact for the next case.
juce::MemoryBlock withHeaderWord (juce::MemoryBlock block, int offset, int word)
{
    block.copyFrom (&word, offset, sizeof (word));
    return block;
}

std::string repeat (const std::string& text, int times)
{
    return juce::String::repeatedString (juce::String::fromUTF8 (text.c_str()), times).toStdString();
}

TEST (SavedState, IsOneLineOfXmlInJucesBlock)
{
    const auto block = Rig().saveState();
    const auto text = textOf (block);

    EXPECT_TRUE (block == makeStateBlock (text));
    EXPECT_TRUE (text.starts_with (R"(<?xml version="1.0" encoding="UTF-8"?> <ZelMultiEffect><PARAM )"));
    EXPECT_NE (text.find (R"(<PARAM id="GLOBALMIXVOLUME" value="-3.0"/>)"), std::string::npos);
    EXPECT_EQ (text.find ('\n'), std::string::npos);
}

TEST (SavedState, GivesARunningInstanceTheSameValuesAndSound)
{
    Rig first, second;
    juce::Random random (1);
    first.randomise (random);
    first.wire ({ { 0, 2 }, { 2, 5 }, { 0, 7 }, { 5, 12 }, { 7, 12 } });

    // Leaves the second instance running without cables, so that the restore has to replace a
    // routing that is already in use.
    second.wire ({});
    second.render (constant (256, 0.0f));
    second.restoreState (first.saveState());

    EXPECT_EQ (second.getAll(), first.getAll());
    EXPECT_TRUE (second.saveState() == first.saveState());

    const auto expected = first.render (noise (4096));
    // Two silent outputs would match as well, so the signal must be audible before the comparison
    // means something.
    EXPECT_GT (peak (expected), 0.01f);
    // The first 256 samples are left out because the second instance is still ramping from its old
    // routing to the restored one.
    EXPECT_LT (maxDifference (second.render (noise (4096)), expected, 256), 1.0e-6f);
}

TEST (SavedState, AnUnusableBlockChangesNothingButIsAnnounced)
{
    const auto valid = makeStateBlock ("<ZelMultiEffect/>");
    // The header cases have no text, a wrong magic word or a length that fails: 10 cuts the 17
    // characters of the valid text inside the tag name. The others have a wrong root, stray
    // content, an unfinished tag or reference, an entity that contains itself, or extreme nesting.
    // In one, the closing marks sit inside an attribute and a comment, so they close nothing.
    const juce::MemoryBlock cases[] = {
        {},
        { valid.getData(), 8 },
        withHeaderWord (valid, 0, 0x21324357),
        withHeaderWord (valid, 4, 0),
        withHeaderWord (valid, 4, -1),
        withHeaderWord (valid, 4, 10),
        makeStateBlock ("<Other/>"),
        makeStateBlock ("<ZelMultiEffect><?a?>x</ZelMultiEffect>"),
        makeStateBlock ("<ZelMultiEffect><PARAM"),
        makeStateBlock ("<ZelMultiEffect a=\"&#x"),
        makeStateBlock ("<!DOCTYPE a [<!ENTITY e \"<a>&e;</a>\">]><ZelMultiEffect>&e;</ZelMultiEffect>"),
        makeStateBlock ("<ZelMultiEffect>" + repeat ("<a>", 200'000) + repeat ("</a>", 200'000) + "</ZelMultiEffect>"),
        makeStateBlock ("<ZelMultiEffect>" + repeat ("<a b='/>'><!-- </a> -->", 200'000) + "</ZelMultiEffect>"),
        makeStateBlock ("<ZelMultiEffect>" + repeat ("x\xc0\xbcz>", 200'000) + "</ZelMultiEffect>"),
    };

    Rig rig;
    rig.set ("CHORUSRATE1", 7.0f);
    ChangeCounter changes (rig.processor.stateChangedBroadcaster);

    for (const auto& block : cases)
    {
        rig.restoreState (block);
        EXPECT_EQ (rig.get ("CHORUSRATE1"), 7.0f) << "case " << &block - cases;
        // Taking the count in each round shows exactly one message per case.
        EXPECT_EQ (changes.take(), 1);
    }
}

TEST (SavedState, MissingAndSenselessValuesBecomeSound)
{
    const auto block = makeStateBlock (R"(<!-- edited --> <zelMULTIeffect base64:x="-1.A" note="a &amp; b&#10;"> text
        <PARAM id="CHORUSRATE1" value="nan"/> <PARAM id="CHORUSRATE2" value="-inf"/> <PARAM id="CHORUSRATE3"/>
        <PARAM id="CHORUSRATE4" value="1e300"/> <PARAM id='XCOORD1' value='-5'/> <PARAM id="NEW" value="1"/>
        </zelMULTIeffect>)");
    Rig rig;
    juce::Random random (1);
    rig.randomise (random);
    // The header claims a million bytes, more than the block holds, and the text must still be
    // read.
    rig.restoreState (withHeaderWord (block, 4, 1'000'000));

    Rig expected;
    // Numbers out of range go to the nearest limit, 1e300 to 30 and -5 to 0. Values that are
    // missing or not finite become defaults, and the unknown id is ignored.
    expected.set ({ { "CHORUSRATE4", 30.0f }, { "XCOORD1", 0.0f } });
    EXPECT_EQ (rig.getAll(), expected.getAll());
    EXPECT_EQ (textOf (rig.saveState()).find ("nan"), std::string::npos);
}

TEST (SavedState, AToggleLeftAtAFractionReportsItsRestoredValue)
{
    Rig rig;
    rig.set ("DELAYSYNC2", 1.0f);
    const auto block = rig.saveState();

    // A toggle can hold a raw 0.3 or 0.7 while it already counts as 0 or 1. A restore that
    // compared just the rounded values would see no difference and leave the fractions in place.
    rig.parameter ("DELAYSYNC1").setValueNotifyingHost (0.3f);
    rig.parameter ("DELAYSYNC2").setValueNotifyingHost (0.7f);
    rig.restoreState (block);

    EXPECT_EQ (rig.parameter ("DELAYSYNC1").getValue(), 0.0f);
    EXPECT_EQ (rig.parameter ("DELAYSYNC2").getValue(), 1.0f);
}

TEST (SavedState, CarriesTheLastSelectionOnceBoundButNotTheCurrentProgram)
{
    Rig rig (R"({"Presets": [{}, {}, {}]})");
    // The result is a copy, as the parsed XML is gone when the statement ends. An absent attribute
    // also reads as an empty string.
    const auto savedNumber = [&]
    { return juce::parseXML (textOf (rig.saveState()))->getStringAttribute ("savedPresetNo"); };

    rig.processor.setCurrentProgram (1);
    EXPECT_EQ (savedNumber(), "");

    rig.restoreState (makeStateBlock (R"(<ZelMultiEffect savedPresetNo="2"/>)"));
    EXPECT_EQ (savedNumber(), "2");
    EXPECT_EQ (rig.processor.getCurrentProgram(), 1);

    rig.processor.setCurrentProgram (3);
    EXPECT_EQ (savedNumber(), "3");
}
} // namespace
