/*
 * Ties each effect type to its name, its processing method and a colour, in one constant table
 * that is read by number. The same row number serves as an effect type or as a node, depending on
 * the column wanted.
 */
#include "processor/EffectRegistry.h"

#include "processor/PluginProcessor.h"

using Processor = ZelMultiEffectAudioProcessor;

// Rows must follow the order of EffectType, since lookups go by position and do not compare the
// id. The three braces open PerNode, its std::array base and the array inside that.
const PerNode<EffectProcessData> effectProcessData { { {
    { EffectType::in, "In", &Processor::processBlockIn, juce::Colour (0xfff5f5dc) },
    { EffectType::reverb, "Reverb", &Processor::processBlockReverb, juce::Colour (0xff91b2c7) },
    { EffectType::delay, "Delay", &Processor::processBlockDleay, juce::Colour (0xff9e91c7) },
    { EffectType::chorus, "Chorus", &Processor::processBlockChorus, juce::Colour (0xffc291c2) },
    { EffectType::phaser, "Phasor", &Processor::processBlockPhaser, juce::Colour (0xffc79113) },
    { EffectType::distortion, "Distortion", &Processor::processBlockDistortion, juce::Colour (0xffc7bd91) },
    { EffectType::decimator, "Decimator", &Processor::processBlockDecimator, juce::Colour (0xffa3c791) },
    { EffectType::vibrato, "Vibrato", &Processor::processBlockVibrato, juce::Colour (0xff91c7ad) },
    { EffectType::tremolo, "Tremola", &Processor::processBlockTremolo, juce::Colour (0xfffde0d9) },
    { EffectType::pitchShifter, "PitchShift", &Processor::processBlockPitchShifter, juce::Colour (0xffcaefd1) },
    { EffectType::combFilter, "CombFilter", &Processor::processBlockCombFilter, juce::Colour (0xfffcffe9) },
    { EffectType::filter, "Filter", &Processor::processBlockFilter, juce::Colour (0xfffcbbe9) },
    { EffectType::out, "Out", &Processor::processBlockOut, juce::Colour (0xfff5f5dc) },
} } };

// The test for none must come first: its value is 13, one past the last row.
juce::String getEffectName (EffectType type)
{
    return type == EffectType::none ? juce::String() : effectProcessData[(int) type].name;
}
