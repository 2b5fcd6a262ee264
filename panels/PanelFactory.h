#pragma once

#include "panels/EffectTemplatePanel.h"

/** The panel of the effect that a slot's type parameter names, or nullptr if it names none. */
std::unique_ptr<EffectTemplatePanel> createEffectPanel (ZelMultiEffectAudioProcessor&, int slot);
