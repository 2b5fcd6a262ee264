#pragma once

#include "tests/support/Rig.h"

using Point = juce::Point<int>;
using Area = juce::Rectangle<int>;

namespace juce
{
inline void PrintTo (const Rectangle<int>& area, std::ostream* out)
{
    *out << area.toString();
}

inline void PrintTo (const Point<int>& point, std::ostream* out)
{
    *out << point.toString();
}

inline void PrintTo (const Colour& colour, std::ostream* out)
{
    *out << colour.toString();
}
} // namespace juce

/** Puts a component on the screen, in a window of its own. */
void show (juce::Component& component);

/** Sends mouse events through a component's window, as the operating system would. Points are the component's. */
class Mouse
{
public:
    explicit Mouse (juce::Component& c) : component (c) {}

    Mouse& moveTo (Point newPosition);
    Mouse& press (int button = juce::ModifierKeys::leftButtonModifier);
    Mouse& release() { return press (0); }

    void drag (Point from, Point to) { moveTo (from).press().moveTo ((from + to) / 2).moveTo (to).release(); }
    void click() { moveTo (component.getLocalBounds().getCentre()).press().release(); }
    void rightClick (Point at) { moveTo (at).press (juce::ModifierKeys::rightButtonModifier).release(); }

private:
    juce::Component& component;
    Point position;
    juce::ModifierKeys buttons;
};

template <typename Type>
std::vector<Type*> findChildren (const juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

    return found;
}

juce::Button& findButton (const juce::Component& parent, const juce::String& text);

juce::Image snapshot (juce::Component& component);

/** The difference between the brightest and the darkest pixel in an area, from 0 to 1. */
float getContrast (const juce::Image& image, Area area);

/** Covers a component on the screen, unseen, and notes which parts of it get painted. */
class PaintProbe final : private juce::Component
{
public:
    explicit PaintProbe (juce::Component& watched);

    /** Runs the message loop until the painting has stopped. Returns false if it never does. */
    bool settle();

    /** Runs the message loop until something is painted, and returns that area. */
    Area awaitPaint();

private:
    void paint (juce::Graphics& g) override { painted = painted.getUnion (g.getClipBounds()); }

    Area painted;
};

/** The open dialog or menu, if any. */
juce::Component* getModal();

/** Presses a key in the open dialog or menu, and lets its result arrive. */
void pressKey (int keyCode);

/** Picks the nth item, counted from 1, of the open menu. */
void chooseMenuItem (int n);
