#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The number of the last selected program, which travels as a property of the saved state.

    It is kept outside the live state tree, because any host thread may select a program while the parameter store's
    timer is working on that tree.
*/
class SavedPresetNo
{
public:
    /** From now on selections are remembered. The top bar binds it, and so does a restored state. */
    void bind() noexcept { bound = true; }

    void set (int program) noexcept
    {
        if (bound)
            number = program;
    }

    /** The program number, or 0 if none has been remembered. */
    int get() const noexcept { return number; }

    void saveTo (juce::XmlElement& state) const
    {
        if (const auto program = get(); program != 0)
            state.setAttribute (savedPresetNoIdent, program);
    }

    void restoreFrom (const juce::XmlElement& state)
    {
        number = state.getIntAttribute (savedPresetNoIdent);
        bind();
    }

private:
    static inline const juce::Identifier savedPresetNoIdent { "savedPresetNo" };

    std::atomic<bool> bound { false };
    std::atomic<int> number { 0 };
};
