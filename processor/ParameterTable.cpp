/*
 * Defines every parameter once, as plain data, and derives both the processor's layout and a
 * lookup of defaults from it. A single walk, forEachParameter, pairs each ID with its definition:
 * the slot table repeated for each slot, then the effect types, the globals, the connections and
 * the coordinates. createParameterLayout turns each pair into a JUCE parameter, while
 * getParameterDefault keeps just the default. A change to the walk or the table therefore reaches
 * both.
 */
#include "processor/ParameterTable.h"

#include "processor/Nodes.h"

// A choice parameter's value is an index into its list, so moving or inserting an item changes
// what stored values mean.
const juce::StringArray filterChoicesStr { "LowPass", "BandPass", "HighPass", "NoFilter" };
const juce::StringArray syncValuesString { "1/32", "1/24", "1/16", "1/12", "1/8", "1/6",
                                           "1/4",  "1/3",  "1/2",  "2/3",  "3/4", "1" };
const juce::StringArray midiNote { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
const juce::StringArray interpolationItemsUI { "None", "Linear", "Cubic" };
const juce::StringArray LFOWaveName { "SIN", "SQR", "SAW", "INV" };
const juce::StringArray distChoicesStr { "ByPass",      "AnalogClip 1", "AnalogClip 2", "Hard Clip",
                                         "Hard Analog", "Rectifier",    "FoldBack",     "Non Linear 1",
                                         "Sqr root",    "Non Linear 2", "Waveshaper 1", "Waveshaper 2" };

namespace
{
enum class Kind
{
    real,
    integer,
    toggle,
    choice
};

// One shape for all kinds, simple enough to be built at compile time. Each kind fills in just the
// fields that createParameter reads for it.
struct Definition
{
    Kind kind;
    // The initial values describe a toggle that is off, which is why that kind needs no more than
    // its name.
    float minimum = 0.0f, maximum = 1.0f, defaultValue = 0.0f, interval = 1.0f, skew = 1.0f;
    // Not owned. It is null except for Kind::choice.
    const juce::StringArray* choices = nullptr;
};

constexpr Definition real (float minimum, float maximum, float defaultValue)
{
    // The last value is the step, so these parameters move in hundredths.
    return { Kind::real, minimum, maximum, defaultValue, 0.01f };
}

/** Whole hertz up to 20 kHz. The skew puts the geometric mean of the two ends at the middle of the knob. */
constexpr Definition cutoff (float minimum, float skew)
{
    // The skew is ln 0.5 / ln ((mean - minimum) / (maximum - minimum)). For 100 Hz the mean is
    // about 1414 Hz, which lies 0.066 of the way up, and the result is about 0.255. A new minimum
    // needs a new skew.
    return { Kind::real, minimum, 20000.0f, 20000.0f, 1.0f, skew };
}

constexpr Definition integer (int minimum, int maximum, int defaultValue)
{
    return { Kind::integer, (float) minimum, (float) maximum, (float) defaultValue };
}

constexpr Definition choice (const juce::StringArray& items, int defaultIndex)
{
    // Keeps only the address of the list, which must therefore be a static object. That also lets
    // the definition be constexpr although the list itself is filled at run time.
    return { .kind = Kind::choice, .defaultValue = (float) defaultIndex, .choices = &items };
}

constexpr Definition toggle { Kind::toggle };
constexpr Definition waveform = choice (LFOWaveName, 0);
// Index 3 is "1/12".
constexpr Definition division = choice (syncValuesString, 3);
constexpr Definition postFilterCutoff = cutoff (100.0f, 0.25506973f);

struct SlotParameter
{
    Stem stem;
    Definition definition;
};

/** What every slot has, whichever effect it runs. Nothing reads some of these, but stored files hold them all. */
constexpr SlotParameter slotParameters[] = {
    { Stem::chorusRate, real (0.0f, 30.0f, 0.5f) }, // Hz
    { Stem::chorusDepth, real (0.0f, 1.0f, 0.3f) },
    { Stem::chorusDelay, real (1.0f, 50.0f, 1.0f) }, // ms
    { Stem::chorusFeedback, real (-0.99f, 0.99f, 0.6f) },
    { Stem::chorusMix, real (0.0f, 1.0f, 1.0f) },

    { Stem::reverbRoomSize, real (0.0f, 1.0f, 0.3f) },
    { Stem::reverbDamping, real (0.0f, 1.0f, 0.4f) },
    { Stem::reverbWetLevel, real (0.0f, 1.0f, 0.5f) },
    { Stem::reverbDryLevel, real (0.0f, 1.0f, 0.5f) },
    { Stem::reverbWidth, real (0.0f, 1.0f, 0.4f) },
    { Stem::reverbNoTail, toggle },

    { Stem::delayDryWet, real (0.0f, 1.0f, 0.4f) },
    { Stem::delayTime, real (0.0f, 1.0f, 0.5f) }, // s
    { Stem::delayDivision, division },
    { Stem::delayFeedback, real (0.0f, 1.0f, 0.4f) },
    { Stem::delaySync, toggle },

    { Stem::phaserDepth, real (0.0f, 0.99f, 0.65f) },
    { Stem::phaserFeedback, real (-0.99f, 0.99f, 0.75f) },
    { Stem::phaserMix, real (-1.0f, 1.0f, 1.0f) },
    { Stem::phaserCentre, real (0.0f, 100.0f, 90.0f) }, // Hz
    { Stem::phaserRate, real (0.0f, 5.0f, 1.0f) },      // Hz

    { Stem::distMode, choice (distChoicesStr, 1) },
    { Stem::distDrive, real (1.0f, 100.0f, 15.0f) },
    { Stem::distMix, real (-1.0f, 1.0f, 1.0f) },
    { Stem::distThreshold, real (0.02f, 1.0f, 1.0f) },
    { Stem::distCutoff, postFilterCutoff },

    { Stem::pitchValue, real (-3.0f, 3.0f, 0.0f) }, // octaves
    { Stem::pitchMusical, toggle },
    { Stem::pitchOctave, integer (-3, 3, 0) },
    { Stem::pitchFine, integer (-12, 12, 0) },

    { Stem::rateDecimator, real (1.0f, 30.0f, 10.0f) }, // samples held
    { Stem::bitDecimator, integer (1, 16, 16) },
    { Stem::cutoffDecimator, postFilterCutoff },

    { Stem::combDelay, real (0.0f, 10.0f, 5.0f) }, // tens of samples
    { Stem::combWave, waveform },
    { Stem::combFreq, real (0.0f, 50.0f, 2.0f) }, // Hz
    { Stem::combDepth, real (0.0f, 1.0f, 0.5f) },
    { Stem::combSync, toggle },
    { Stem::combDivision, division },

    { Stem::repeaterDivide, integer (1, 64, 1) },
    { Stem::pitchSlide, real (-3.0f, 3.0f, 0.0f) },
    { Stem::repeaterFadeOut, real (0.0f, 10.0f, 0.01f) },
    { Stem::filterApplyEffect, toggle },

    { Stem::tremoloWave, waveform },
    { Stem::tremoloFreq, real (0.0f, 50.0f, 2.0f) }, // Hz
    { Stem::tremoloDepth, real (0.0f, 1.0f, 0.5f) },
    { Stem::tremoloOffset, real (-1.0f, 1.0f, 0.0f) }, // cycles
    { Stem::tremoloSync, toggle },
    { Stem::tremoloDivision, division },

    { Stem::ringWave, waveform },
    { Stem::ringFreq, real (0.0f, 10000.0f, 0.01f) },
    { Stem::ringDepth, real (0.0f, 1.0f, 0.3f) },
    { Stem::ringMusical, toggle },
    { Stem::ringNote, choice (midiNote, 0) },
    { Stem::ringOctave, integer (2, 9, 2) },
    { Stem::ringFine, real (-100.0f, 100.0f, 0.0f) },

    { Stem::vibratoWave, waveform },
    { Stem::vibratoInterpolation, choice (interpolationItemsUI, 0) },
    { Stem::vibratoFreq, real (0.0f, 40.0f, 2.0f) }, // Hz
    { Stem::vibratoWidth, real (0.0f, 1.0f, 0.1f) },

    { Stem::filterCutoff, cutoff (20.0f, 0.19889385f) }, // the default depends on the slot
    { Stem::filterQ, real (0.01f, 0.99f, 0.2f) },
    { Stem::filterType, choice (filterChoicesStr, 0) },
    { Stem::filterLfoFreq, real (0.0f, 10.0f, 1.0f) }, // Hz
    { Stem::filterLfoDepth, real (0.0f, 10.0f, 0.01f) },
    { Stem::filterLfoWave, waveform },
    { Stem::filterLfoSync, toggle },
    { Stem::filterLfoDivision, division },
    { Stem::filterLfoOffset, real (-1.0f, 1.0f, 0.0f) }, // cycles

    { Stem::effectPan, real (-1.0f, 1.0f, 0.0f) },
};

/** In and Out at the top of the canvas, and the slots in a zigzag below them. */
juce::Point<int> getDefaultPosition (int node)
{
    // Slot 1 lands at (100, 300), slot 2 at (180, 250) and slot 11 at (900, 300).
    if (isSlot (node))
        return { 80 * node + 20, node % 2 == 1 ? 300 : 250 };

    return { node == inNode ? 100 : 950, 50 };
}

/** Calls visit (ID, definition) for every parameter, in creation order. */
template <typename Visitor>
void forEachParameter (Visitor visit)
{
    // The order of these visits is the order in which the layout receives the parameters.
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
    {
        // Taken by value, so that the default can be changed for one slot without touching the
        // constant table. Slot 1 gets 400 Hz and slot 6 gets 12800 Hz; slot 7 would get 25600 Hz,
        // so from there on the cap of 20000 Hz holds.
        for (auto [stem, definition] : slotParameters)
        {
            // An octave higher in each slot, from 400 Hz to the top of the range.
            if (stem == Stem::filterCutoff)
                definition.defaultValue = std::min (std::ldexp (200.0f, slot), definition.maximum);

            visit (nodeID (stem, slot), definition);
        }
    }

    // Each node starts with the effect of its own number, and 13 is EffectType::none. The
    // parameter is a real with steps of 0.01, so its value is a float and not an enum.
    for (int node = 0; node < numNodes; ++node)
        visit (nodeID (Stem::effectType, node), real (0.0f, 13.0f, (float) node));

    visit (stemID (Stem::effectDryWet), real (0.0f, 1.0f, 1.0f));
    visit (stemID (Stem::globalMixVolume), real (-48.0f, 6.0f, -3.0f)); // dB
    visit (stemID (Stem::globalDryWet), real (0.0f, 1.0f, 1.0f));

    // Covers all 169 pairs, a node with itself included. By default only In feeds Out, so no slot
    // is in the path. The volume stops at 0.01; it is the separate switch that breaks a
    // connection.
    forEachNodePair (
        [&] (int source, int destination)
        {
            const auto connected = source == inNode && destination == outNode;
            visit (connectionID (EffectConnVolStr, source, destination), real (0.01f, 1.0f, 0.95f));
            visit (connectionID (EffectConnStr, source, destination), integer (0, 1, connected ? 1 : 0));
        });

    for (int node = 0; node < numNodes; ++node)
    {
        const auto position = getDefaultPosition (node);
        visit (nodeID (EffectCoordXStr, node), integer (0, 10000, position.x));
        visit (nodeID (EffectCoordYStr, node), integer (0, 10000, position.y));
    }
}

/** Takes its default in place of a NaN from the host, which the effects would turn into an index. */
template <typename Parameter, typename Value>
class NeverNan final : public Parameter
{
public:
    using Parameter::Parameter;

private:
    // Tests the stored value and not the argument, since a toggle's argument is a bool and cannot
    // show a NaN. The base class reference is needed because JUCE's parameter classes make these
    // accessors private. setValue calls this method again, but the default is a number, so the
    // second call does nothing.
    void valueChanged (Value) override
    {
        if (juce::AudioProcessorParameter& self = *this; std::isnan (self.getValue()))
            self.setValue (self.getDefaultValue());
    }
};

// The ID doubles as the name that the host shows.
std::unique_ptr<juce::RangedAudioParameter> createParameter (const juce::String& name, const Definition& d)
{
    // The 1 is JUCE's version hint for the parameter.
    const juce::ParameterID id { name, 1 };

    switch (d.kind)
    {
        case Kind::integer:
            return std::make_unique<juce::AudioParameterInt> (id, name, (int) d.minimum, (int) d.maximum,
                                                              (int) d.defaultValue);
        // The default is fixed at false here; the definition's own default is not read.
        case Kind::toggle: return std::make_unique<NeverNan<juce::AudioParameterBool, bool>> (id, name, false);
        case Kind::choice:
            return std::make_unique<juce::AudioParameterChoice> (id, name, *d.choices, (int) d.defaultValue);
        // Leaves the switch for the return below, so every path out of the function has a value.
        case Kind::real: break;
    }

    return std::make_unique<NeverNan<juce::AudioParameterFloat, float>> (
        id, name, juce::NormalisableRange<float> (d.minimum, d.maximum, d.interval, d.skew), d.defaultValue);
}
} // namespace

// The layout takes ownership of each parameter as it is added.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    forEachParameter ([&] (const juce::String& id, const Definition& d) { layout.add (createParameter (id, d)); });
    return layout;
}

// Gives the default in the parameter's own units and not as a position from 0 to 1:
// "GLOBALMIXVOLUME" yields -3, and "FILTERCUTOFF2" yields 800.
float getParameterDefault (const juce::String& parameterID)
{
    // Built on the first call and kept, so that call walks all the parameters and later ones only
    // search the map.
    static const auto defaults = []
    {
        std::map<juce::String, float> byID;
        forEachParameter ([&] (const juce::String& id, const Definition& d) { byID[id] = d.defaultValue; });
        return byID;
    }();

    // Throws std::out_of_range for an ID that the walk does not produce, so callers must pass a
    // complete ID with its node numbers.
    return defaults.at (parameterID);
}
