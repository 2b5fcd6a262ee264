#pragma once

#include "processor/Nodes.h"

#include <juce_graphics/juce_graphics.h>

class ZelMultiEffectAudioProcessor;

/** What a node can run. The values are those of the "EFFECTTYPE" parameters. */
enum class EffectType
{
    in,
    reverb,
    delay,
    chorus,
    phaser,
    distortion,
    decimator,
    vibrato,
    tremolo,
    pitchShifter,
    combFilter,
    filter,
    out,
    none // the top of the parameters' range, which has no row in the registry
};

struct EffectProcessData
{
    /** Processes a node's buffer in place. */
    using ProcessFunction = void (ZelMultiEffectAudioProcessor::*) (int node);

    EffectType id;
    juce::String name;
    ProcessFunction processFunction;
    juce::Colour colour; // of the node with this row's number, whatever effect that node runs
};

/** One row for each effect type, which is also one for each node. */
extern const PerNode<EffectProcessData> effectProcessData;

/** The name shown for an effect; EffectType::none has an empty one. */
juce::String getEffectName (EffectType type);
