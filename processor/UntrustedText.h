#pragma once

#include <juce_core/juce_core.h>

/*  JUCE's parsers trust their input: they recurse as deep as the text nests, and read past the end of some broken
    texts. These two look the text over first, and refuse anything of that kind as they refuse a syntax error.
*/

/** Parses UTF-8 up to the first NUL byte. Returns a void value if it isn't a JSON object or array. */
juce::var parseUntrustedJson (const void* data, size_t numBytes);

/** Parses UTF-8 up to the first NUL byte. Returns nullptr if it isn't well-formed XML without a DTD. */
std::unique_ptr<juce::XmlElement> parseUntrustedXml (const void* data, size_t numBytes);
