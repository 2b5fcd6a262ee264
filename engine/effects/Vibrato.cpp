#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::processBlockVibrato (int node)
{
    constexpr double centreDelaySamples = 100.0; // at any sample rate

    auto& lfo = vibratoLfos[node];
    setUpLfo (lfo, { .rate = Stem::vibratoFreq, .wave = Stem::vibratoWave }, node);

    auto& ring = vibratoRings[node];
    const auto width = getSlotValue (Stem::vibratoWidth, node);
    auto* const* samples = effectBuffers[node].getArrayOfWritePointers();
    auto now = ring.write (effectBuffers[node], numGraphChannels);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto delay = (float) (centreDelaySamples * (1.0 + width * lfo.get_nextSample()));

        // The rounding of this sum in single precision is part of the sound, so its order matters.
        const auto tap = ring.locate ((float) now - delay + (float) ring.getSize() - 1.0f);

        for (int channel = 0; channel < numGraphChannels; ++channel)
            samples[channel][i] = ring.read (channel, tap);

        if (++now == ring.getSize())
            now = 0;
    }
}
