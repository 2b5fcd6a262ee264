#pragma once

#include "dsp/Filter.h"

#include <juce_graphics/juce_graphics.h>

/** The level in decibels, -100 at the least, that the canvas shows for a filter at a frequency in Hz.

    This is a sketch of a four-pole response, not the transfer function of the filter itself.
*/
double getPlottedLevel (const Filter::Settings&, double frequency);

/** Draws a grid and the response from 20 Hz to 20 kHz, between -24 and +24 dB. */
void drawFilterPlot (juce::Graphics&, juce::Rectangle<int> area, const Filter::Settings&);
