/*
 * Scans JSON and XML text ahead of JUCE's parsers and hands them only what passes. Each entry
 * point decodes the bytes, then runs a Scanner over the decoded string, which must outlive it
 * because a Scanner only holds a view. The JSON check keeps its own stack of brackets, while the
 * XML check recurses through skipXmlElement and skipXmlMarkup, up to maxDepth. The skip functions
 * consume text as they go and may stop midway, so one failed check refuses the whole text.
 */
#include "processor/UntrustedText.h"

#include <charconv>
#include <string_view>

namespace
{
constexpr size_t maxDepth = 64;
constexpr int maxAttributes = 256; // JUCE takes quadratic time over an element's attributes
constexpr std::string_view whitespace = " \t\r\n";

/** Re-encodes the text, so that no overlong sequence can hide a bracket from the checks below. */
juce::String decode (const void* data, size_t numBytes)
{
    const std::string_view bytes (static_cast<const char*> (data), numBytes);
    // find() gives npos if there is no NUL, so the size wins. The last bound keeps the cast to int
    // from overflowing.
    const auto length = std::min ({ bytes.find ('\0'), bytes.size(), (size_t) std::numeric_limits<int>::max() });
    return juce::String::createStringFromData (data, (int) length).toUTF32();
}

/** Reads a text from left to right. */
struct Scanner
{
    // Leaves the text untouched if the token isn't next, so that alternatives can be tried in
    // turn.
    bool skip (std::string_view token)
    {
        const auto found = rest.starts_with (token);
        rest.remove_prefix (found ? token.size() : 0);
        return found;
    }

    // Without the token, find() gives npos, all the text is consumed and skip() fails on the empty
    // rest.
    bool skipPast (std::string_view token)
    {
        const auto position = rest.find (token);
        rest.remove_prefix (std::min (position, rest.size()));
        return skip (token);
    }

    std::string_view takeUpTo (size_t position)
    {
        const auto taken = rest.substr (0, position);
        rest.remove_prefix (taken.size());
        return taken;
    }

    void skipWhitespace() { takeUpTo (rest.find_first_not_of (whitespace)); }
    char peek() const { return rest.empty() ? '\0' : rest.front(); }
    char next() { return rest.empty() ? '\0' : takeUpTo (1).front(); }

    std::string_view rest;
};

//==============================================================================
bool skipJsonString (Scanner& text, char quote)
{
    // The opening quote is already taken. A backslash takes the next character along, so an
    // escaped quote doesn't end the string.
    for (auto c = text.next(); c != '\0'; c = text.next())
    {
        if (c == quote)
            return true;

        if (c == '\\')
            text.next();
    }

    return false;
}

/** True if the first value is shallow and closed, its keys aren't empty and no minus sign lacks its digits. */
bool isSafeJson (Scanner text)
{
    std::string openBrackets;
    char previous = '\0';

    do
    {
        text.skipWhitespace();
        const auto c = text.next();

        // Openers come first, so the empty() check after them refuses a bare value such as 12 and
        // ensures that pop_back() and back() have a bracket to work on.
        if (c == '{' || c == '[')
        {
            openBrackets += c;
        }
        else if (c == '\0' || openBrackets.empty() || (c == '-' && ! juce::CharacterFunctions::isDigit (text.peek())))
        {
            return false;
        }
        else if (c == '}' || c == ']')
        {
            openBrackets.pop_back();
        }
        else if (c == '"' || c == '\'')
        {
            // In {"a":"b"}, "a" follows a brace and is a key, while "b" follows a colon and is a
            // value, which may be empty.
            const auto isKey = openBrackets.back() == '{' && previous != ':';

            if ((isKey && text.peek() == c) || ! skipJsonString (text, c))
                return false;
        }

        previous = c;
    } while (! openBrackets.empty() && openBrackets.size() <= maxDepth);

    // The 65th open bracket ends the loop with the stack filled, so at most 64 levels pass.
    return openBrackets.empty();
}

//==============================================================================
bool skipXmlName (Scanner& text)
{
    constexpr std::string_view nameCharacters = "-.0123456789:ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
    const auto name = text.takeUpTo (text.rest.find_first_not_of (nameCharacters));
    // The digits, the minus and the dot sort no higher than '9', the other name characters above
    // it: a-1 passes and 1a doesn't.
    return ! name.empty() && name.front() > '9';
}

bool skipXmlEntity (Scanner& text)
{
    if (! text.skip ("#"))
        return text.skip ("amp;") || text.skip ("lt;") || text.skip ("gt;") || text.skip ("quot;")
               || text.skip ("apos;");

    const auto base = text.skip ("x") ? 16 : 10;
    const auto digits = text.takeUpTo (std::min (text.rest.find (';'), size_t { 8 }));
    const auto* end = digits.data() + digits.size();
    unsigned int code = 0;

    // For &#x41; the base is 16 and the code 65. Without digits, from_chars also stops at the end,
    // but the code stays 0 and is refused.
    return std::from_chars (digits.data(), end, code, base).ptr == end && code > 0 && code <= 0x10ffff
           && text.skip (";");
}

/** Skips character data, up to but not including the delimiter. */
bool skipXmlCharacters (Scanner& text, char delimiter)
{
    // Entities are read from this run alone, so none can reach across the delimiter. If the
    // delimiter is missing, the run takes everything and the last line returns false.
    Scanner characters { text.takeUpTo (text.rest.find (delimiter)) };

    while (characters.skipPast ("&"))
        if (! skipXmlEntity (characters))
            return false;

    return ! text.rest.empty();
}

bool skipXmlAttribute (Scanner& text)
{
    if (! skipXmlName (text))
        return false;

    text.skipWhitespace();

    if (! text.skip ("="))
        return false;

    text.skipWhitespace();
    const auto quote = text.next();
    return (quote == '"' || quote == '\'') && skipXmlCharacters (text, quote) && text.next() == quote;
}

bool skipXmlElement (Scanner& text, size_t depth);

/** Skips an element, a comment or a CDATA section. JUCE can loop for ever on a processing instruction here. */
bool skipXmlMarkup (Scanner& text, size_t depth)
{
    if (text.skip ("<!--"))
        return text.skipPast ("-->");

    if (text.skip ("<![CDATA["))
        return text.skipPast ("]]>");

    return skipXmlElement (text, depth);
}

bool skipXmlElement (Scanner& text, size_t depth)
{
    // The root has depth 1, so the 65th nested element is refused before it recurses any further.
    if (depth > maxDepth || ! text.skip ("<") || ! skipXmlName (text))
        return false;

    for (int numAttributes = 0;; ++numAttributes)
    {
        text.skipWhitespace();

        if (text.skip ("/>"))
            return true;

        if (text.skip (">"))
            break;

        if (numAttributes == maxAttributes || ! skipXmlAttribute (text))
            return false;
    }

    while (skipXmlCharacters (text, '<'))
    {
        if (text.skip ("</"))
            return text.skipPast (">");

        if (! skipXmlMarkup (text, depth + 1))
            break;
    }

    return false;
}
} // namespace

juce::var parseUntrustedJson (const void* data, size_t numBytes)
{
    const auto text = decode (data, numBytes);
    return isSafeJson ({ text.toRawUTF8() }) ? juce::JSON::parse (text) : juce::var();
}

std::unique_ptr<juce::XmlElement> parseUntrustedXml (const void* data, size_t numBytes)
{
    const auto decoded = decode (data, numBytes);
    Scanner text { decoded.toRawUTF8() };

    do
        text.skipWhitespace();
    while ((text.skip ("<?") && text.skipPast ("?>")) || (text.skip ("<!--") && text.skipPast ("-->")));

    // Only the text from here to the end of the checked element goes to JUCE. A DTD isn't skipped
    // by the loop above, so it fails as an element.
    const auto* root = text.rest.data();

    if (! skipXmlElement (text, 1))
        return nullptr;

    return juce::parseXML (juce::String::fromUTF8 (root, (int) (text.rest.data() - root)));
}
