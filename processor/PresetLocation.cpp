#include "processor/PresetLocation.h"

namespace
{
juce::File getPresetFolder()
{
    // On macOS this is the bundle; on Linux it is the binary.
    auto application = juce::File::getSpecialLocation (juce::File::currentApplicationFile);

    if (application.isDirectory())
        return application;

    // Name.vst3/Contents/<architecture>/Name.so
    if (auto bundle = application.getChildFile ("../../.."); bundle.hasFileExtension ("vst3"))
        return bundle;

    // Unlike the file above, this one is also right for a Standalone that was started through the PATH.
    return juce::File::getSpecialLocation (juce::File::hostApplicationPath).getParentDirectory();
}
} // namespace

juce::File getInstalledPresetFile()
{
    return getPresetFolder().getChildFile ("ZelMultiEffectPresets.json");
}
