#pragma once

/** Makes an X display without a window manager, such as Xvfb, fit for JUCE's windows. Does nothing without one. */
void prepareDisplay();
