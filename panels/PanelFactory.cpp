/*
 * Makes the panel that goes with the effect in a slot. The processor tells the slot's type, and
 * each type of effect leads to one panel class, built for that same slot. The panel keeps a
 * reference to the processor and must not outlive it.
 */
#include "panels/PanelFactory.h"

#include "panels/effects/ChorusPanel.h"
#include "panels/effects/CombFilterPanel.h"
#include "panels/effects/DecimatorPanel.h"
#include "panels/effects/DelayPanel.h"
#include "panels/effects/DistortionPanel.h"
#include "panels/effects/FilterPanel.h"
#include "panels/effects/PhaserPanel.h"
#include "panels/effects/PitchShifterPanel.h"
#include "panels/effects/ReverbePanel.h"
#include "panels/effects/TremoloPanel.h"
#include "panels/effects/VibratoPanel.h"

// The type is read once, during the call. A panel does not turn into another when the slot's
// effect changes, so a new one has to be made then.
std::unique_ptr<EffectTemplatePanel> createEffectPanel (ZelMultiEffectAudioProcessor& processor, int slot)
{
    // There is no default case, so a compiler can warn when a new EffectType is not handled here.
    switch (processor.getEffectType (slot))
    {
        case EffectType::reverb: return std::make_unique<ReverbePanel> (processor, slot);
        case EffectType::delay: return std::make_unique<DelayPanel> (processor, slot);
        case EffectType::chorus: return std::make_unique<ChorusPanel> (processor, slot);
        case EffectType::phaser: return std::make_unique<PhaserPanel> (processor, slot);
        case EffectType::distortion: return std::make_unique<DistortionPanel> (processor, slot);
        case EffectType::decimator: return std::make_unique<DecimatorPanel> (processor, slot);
        case EffectType::vibrato: return std::make_unique<VibratoPanel> (processor, slot);
        case EffectType::tremolo: return std::make_unique<TremoloPanel> (processor, slot);
        case EffectType::pitchShifter: return std::make_unique<PitchShifterPanel> (processor, slot);
        case EffectType::combFilter: return std::make_unique<CombFilterPanel> (processor, slot);
        case EffectType::filter: return std::make_unique<FilterPanel> (processor, slot);

        // These types have no controls to show; the caller gets a null pointer for them and must
        // check for it.
        case EffectType::in:
        case EffectType::out:
        case EffectType::none: break;
    }

    return nullptr;
}
