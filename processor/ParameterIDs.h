#pragma once

#include <juce_core/juce_core.h>

/** The stems that parameter IDs are made from, in the order of valueTreeNames and of the keys in a preset. */
enum class Stem
{
    chorusRate,
    chorusDepth,
    chorusDelay,
    chorusFeedback,
    chorusMix,
    reverbRoomSize,
    reverbDamping,
    reverbWetLevel,
    reverbDryLevel,
    reverbWidth,
    delayDryWet,
    delayTime,
    delayDivision,
    delayFeedback,
    delaySync,
    phaserDepth,
    phaserFeedback,
    phaserMix,
    phaserCentre,
    phaserRate,
    distMode,
    distDrive,
    distMix,
    distThreshold,
    pitchValue,
    rateDecimator,
    bitDecimator,
    combDelay,
    repeaterDivide,
    pitchSlide,
    repeaterFadeOut,
    filterApplyEffect,
    tremoloWave,
    tremoloFreq,
    tremoloDepth,
    ringWave,
    ringFreq,
    ringDepth,
    vibratoWidth,
    vibratoFreq,
    vibratoWave,
    vibratoInterpolation,
    tremoloSync,
    tremoloDivision,
    ringMusical,
    ringNote,
    ringOctave,
    ringFine,
    pitchMusical,
    pitchOctave,
    pitchFine,
    reverbNoTail,
    effectDryWet,
    combWave,
    combDepth,
    combFreq,
    combDivision,
    combSync,
    cutoffDecimator,
    distCutoff,
    filterCutoff,
    filterQ,
    filterType,
    filterLfoFreq,
    filterLfoDepth,
    filterLfoWave,
    filterLfoSync,
    filterLfoDivision,
    tremoloOffset,
    filterLfoOffset,
    globalMixVolume,
    globalDryWet,
    effectType,
    effectPan
};

constexpr int numStems = (int) Stem::effectPan + 1;

/** Hosts, projects and preset files know the parameters by these spellings, so none of them may ever change. */
extern const juce::StringArray valueTreeNames;
extern const juce::String EffectConnVolStr, EffectConnStr, EffectCoordXStr, EffectCoordYStr;

/** True for the stems that are an ID by themselves, without a node number. */
constexpr bool isGlobal (Stem stem) noexcept
{
    return stem == Stem::effectDryWet || stem == Stem::globalMixVolume || stem == Stem::globalDryWet;
}

/** "GLOBALDRYWET", say, or the stem's part of any other ID. */
juce::String stemID (Stem stem);

/** "CHORUSRATE3" or "XCOORD12", say. */
juce::String nodeID (const juce::String& prefix, int node);
juce::String nodeID (Stem stem, int node);

/** "EFFECTCONN0-12", say. */
juce::String connectionID (const juce::String& prefix, int source, int destination);
