/*
 * Builds the string IDs of the parameters from a stem or prefix and up to two node numbers. The
 * stem's enum value is the position of its spelling in the list, and the other functions append
 * numbers to what that lookup or a fixed prefix gives.
 */
#include "processor/ParameterIDs.h"

// Matched to Stem by position alone. Some spellings differ from their enumerators, such as
// "PHASERDECAY" at index 18 for Stem::phaserCentre, so a swapped pair is hard to see.
const juce::StringArray valueTreeNames {
    "CHORUSRATE",
    "CHORUSDEPTH",
    "CHORUSDELAY",
    "CHORUSFEEDBACK",
    "CHORUSMIX",
    "REVERBROOMSIZE",
    "REVERBDAMPING",
    "REVERBWETLEVEL",
    "REVERBDRYLEVEL",
    "REVERBWIDTH",
    "DELAYDREYWETDELAY",
    "DELAYTIMEDELAY",
    "DELAYTIMEDELAYSYNC",
    "DELAYFEEDBACKDELAY",
    "DELAYSYNC",
    "PHASERDEPTH",
    "PHASERPEEDBAC",
    "PHASERMIX",
    "PHASERDECAY",
    "PHASERRATE",
    "DISTMODE",
    "DISTDRIVE",
    "DISTMIX",
    "DISTTRESHOLD",
    "PITCHVALUE",
    "RATEDECIMATOR",
    "BITDECIMATOR",
    "COMBFILTERDELAY",
    "REPEATERDIVIDE",
    "PITCHSLIDEVALUE",
    "REPEATEFADOUT",
    "FILTERAPPLYEFFECT",
    "TREMOLOFWAVE",
    "TREMOLOFREQ",
    "TREMOLODEPTH",
    "RINGLOFWAVE",
    "RINGLOFREQ",
    "RINGODEPTH",
    "VIBRATOWIDTH",
    "VIBRATOLFOFREQ",
    "VIBRATOLFOWAVE",
    "VIBRATOINTERPOLATION",
    "TREMOLOSYNC",
    "TREMOLOFREQSYNC",
    "RINGMUSICALSET",
    "RINGMUSICALNOTE",
    "RINGMUSICALOCTAVE",
    "RINGMUSICALFINE",
    "PITCHMUSICALSET",
    "PITCHMUSICALOCTAVE",
    "PITCHMUSICALFINE",
    "REVERBINST",
    "EFFECTDRYWET",
    "COMBFILTERLFOWAVE",
    "COMBFILTERDEPTH",
    "COMBFILTERLFOFREQ",
    "COMBFILTERLFOFREQSYNC",
    "COMBFILTERSYNC",
    "CUTOFFDECIMATOR",
    "DISTCUTOFF",
    "FILTERCUTOFF",
    "FILTERQ",
    "FILTERTYPE",
    "FILTERLFOFREQ",
    "FILTERLFODEPTH",
    "FILTERLFOWAVETYPE",
    "FILTERLFOSYNC",
    "FILTERLFOSYNCFREQ",
    "TREMOLOOFFSET",
    "FILTERLFOOFSET",
    "GLOBALMIXVOLUME",
    "GLOBALDRYWET",
    "EFFECTTYPE",
    "EFFECTPAN",
};

// These prefixes have no Stem. The first two go with a pair of nodes, the coordinates with one
// node.
const juce::String EffectConnVolStr { "PAREFFECTCONNVOL" };
const juce::String EffectConnStr { "EFFECTCONN" };
const juce::String EffectCoordXStr { "XCOORD" };
const juce::String EffectCoordYStr { "YCOORD" };

juce::String stemID (Stem stem)
{
    return valueTreeNames[(int) stem];
}

juce::String nodeID (const juce::String& prefix, int node)
{
    return prefix + juce::String (node);
}

juce::String nodeID (Stem stem, int node)
{
    return nodeID (stemID (stem), node);
}

juce::String connectionID (const juce::String& prefix, int source, int destination)
{
    // The dash keeps the pairs apart: without it, 1 to 12 and 11 to 2 would both end in "112".
    return nodeID (prefix, source) + "-" + juce::String (destination);
}
