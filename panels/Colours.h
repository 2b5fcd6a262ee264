/*
 * Holds the panels' shared colours as 0xAARRGGBB, so the first byte is the opacity: 0xff is opaque
 * and 0x4c lets about 70 percent through.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

inline const juce::Colour mycolourdark { 0xf9999990 };   // a panel's background
inline const juce::Colour mybordercolour { 0xff555555 }; // a panel's border, and its header's

inline const juce::Colour randOutlineColorx { 0x4cff00ff };
inline const juce::Colour myRandButtonTextColourx { 0xfffff2cc };

inline const juce::Colour myComboBoxColour { 0xffd3d3d3 };
inline const juce::Colour myPopupColour { 0xff000000 };
inline const juce::Colour faintOrange { 0x4cffa500 };
