/*
 * Gives the effects' LFOs their settings and lists a slot's LFOs for the code that prepares or
 * restarts them together.
 */
#include "dsp/TempoDivision.h"
#include "processor/PluginProcessor.h"

void ZelMultiEffectAudioProcessor::setUpLfo (MyLfo& lfo, const LfoControls& controls, int slot) const noexcept
{
    const auto frequency = controls.sync.has_value() && isOn (controls.sync->toggle, slot)
                               ? getDivisionFrequency (getSlotInt (controls.sync->division, slot), bpm)
                               : getSlotValue (controls.rate, slot);

    // Controls are optional: without sync the rate parameter counts, and without an offset it is
    // 0.
    const auto offset = controls.offset.has_value() ? getSlotValue (*controls.offset, slot) : 0.0f;

    lfo.setUp (frequency, (MyLfo::Waveform) getSlotInt (controls.wave, slot), offset);
}

std::array<MyLfo*, 4> ZelMultiEffectAudioProcessor::getLfos (int slot) noexcept
{
    // An LFO missing here would be neither prepared nor restarted with the transport.
    return { &filterLfos[slot], &tremoloLfos[slot], &vibratoLfos[slot], &combFilterLfos[slot] };
}
