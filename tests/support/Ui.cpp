/*
 * Drives and observes a JUCE interface from test code by pumping the message loop between actions.
 * Mouse input goes through the component's window peer, so the component must be on the desktop
 * first, while keys go straight to the current modal component. Painting is judged from snapshots
 * or from the clip areas a covering probe collects.
 */
#include "tests/support/Ui.h"

void show (juce::Component& component)
{
    component.addToDesktop (0);
    component.setVisible (true);
    runMessageLoop();
}

Mouse& Mouse::moveTo (Point newPosition)
{
    // A second between events, so that no two clicks make a double click.
    static auto time = juce::Time::currentTimeMillis();
    time += 1000;

    position = newPosition;
    auto& peer = *component.getPeer();
    peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                           peer.getComponent().getLocalPoint (&component, position).toFloat(), buttons,
                           juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, time);
    return *this;
}

Mouse& Mouse::press (int button)
{
    // A press activates the window. JUCE closes the menus of an application that isn't active.
    if (button != 0)
        component.getPeer()->toFront (true);

    // The move below repeats the old position with new buttons, which the peer takes as a press or
    // release.
    juce::ModifierKeys::currentModifiers = buttons = button;
    return moveTo (position);
}

juce::Button& findButton (const juce::Component& parent, const juce::String& text)
{
    for (auto* button : findChildren<juce::Button> (parent))
        if (button->getButtonText() == text)
            return *button;

    throw std::invalid_argument ("no button " + text.toStdString());
}

juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

float getContrast (const juce::Image& image, Area area)
{
    std::vector<float> levels;

    // Blending over grey makes a fully transparent area uniform, so its contrast is 0.
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            levels.push_back (juce::Colours::grey.overlaidWith (image.getPixelAt (x, y)).getBrightness());

    return juce::Range<float>::findMinAndMax (levels.data(), (int) levels.size()).getLength();
}

PaintProbe::PaintProbe (juce::Component& watched)
{
    setBounds (watched.getLocalBounds());
    watched.addAndMakeVisible (this);
    // Uses up the paint caused by adding the probe, so later results exclude it.
    awaitPaint();
}

bool PaintProbe::settle()
{
    for (int i = 0; i < 20; ++i)
    {
        // Each round starts with an empty area: paints in rounds 1 and 2 but none in 3 return true
        // after round 3.
        runMessageLoop (150);

        if (std::exchange (painted, {}).isEmpty())
            return true;
    }

    return false;
}

Area PaintProbe::awaitPaint()
{
    // An area already noted returns at once; after 250 idle turns the result is empty.
    for (int i = 0; i < 250 && painted.isEmpty(); ++i)
        runMessageLoop();

    return std::exchange (painted, {});
}

juce::Component* getModal()
{
    return juce::Component::getCurrentlyModalComponent();
}

namespace
{
void sendKey (int keyCode)
{
    if (getModal() == nullptr)
        throw std::logic_error ("no dialog or menu is open");

    getModal()->keyPressed (juce::KeyPress (keyCode));
}
} // namespace

void pressKey (int keyCode)
{
    // Becomes null when the component is deleted, which ends the wait below.
    const juce::Component::SafePointer modal (getModal());
    sendKey (keyCode);

    for (int i = 0; i < 500 && modal != nullptr; ++i)
        runMessageLoop (10);
}

void chooseMenuItem (int n)
{
    // Down keys leave the menu open, so pressKey would wait out all its rounds here.
    for (int i = 0; i < n; ++i)
        sendKey (juce::KeyPress::downKey);

    pressKey (juce::KeyPress::returnKey);
}
