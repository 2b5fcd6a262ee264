/*
 * Parses the command line in one pass. An option takes the argument after it as its value, and
 * whatever does not start with two dashes is a file name, relative to the working directory.
 * Numbers go through one strict parser, and bad input is thrown as a HostError. The tempo and the
 * count of files are checked once the loop is done.
 */
#include "host/Options.h"

#include "host/HostedPlugin.h"

const char* const Options::usage = R"(Usage: zel-host IN.wav OUT.wav [options]

Renders a mono or stereo WAV file through ZelMultiEffect, to 32-bit float.

  --set ID=VALUE  sets a parameter in its own units, after any --program; may be repeated.
                  A choice takes the index of its item, counted from 0, and a toggle 0 or 1.
  --program N     selects the Nth stored preset
  --bpm TEMPO     the tempo of the play head (default 120)
  --block N       samples per block (default 512)
  --help          prints this text

Example, through the reverb in slot 1:
  zel-host in.wav out.wav --set EFFECTCONN0-12=0 --set EFFECTCONN0-1=1 --set EFFECTCONN1-12=1
)";

namespace
{
double parseNumber (const juce::String& text, const juce::String& purpose)
{
    char* end = nullptr;
    const auto number = std::strtod (text.toRawUTF8(), &end);

    // strtod stops at the first character it cannot use, so "12x" leaves end on the x and is
    // refused. Empty text needs its own test, because end then already points at the terminator.
    // Overflow, "inf" and "nan" fail the finite test.
    if (text.isEmpty() || *end != '\0' || ! std::isfinite (number))
        throw HostError (purpose + " takes a number, not \"" + text + "\"");

    return number;
}

int parseCount (const juce::String& text, const juce::String& purpose, int lowest)
{
    constexpr int highest = 1 << 20;
    const auto number = parseNumber (text, purpose);

    // The range is checked before the cast below, which therefore cannot overflow. 512.5 is
    // refused by the floor test.
    if (number < lowest || number > highest || number != std::floor (number))
        throw HostError (purpose + " takes a whole number from " + juce::String (lowest) + " to "
                         + juce::String (highest));

    return (int) number;
}

Options::Setting parseSetting (const juce::String& text)
{
    if (! text.containsChar ('='))
        throw HostError ("--set takes ID=VALUE, not \"" + text + "\"");

    const auto id = text.upToFirstOccurrenceOf ("=", false, false);
    return { id, parseNumber (text.fromFirstOccurrenceOf ("=", false, false), id) };
}
} // namespace

Options Options::parse (const juce::StringArray& arguments)
{
    Options options;
    juce::Array<juce::File> files;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // A StringArray gives an empty string for an index past its end, so an option that comes
        // last without its value is refused by its parser and reads nothing out of bounds.
        if (argument == "--set")
            options.settings.push_back (parseSetting (arguments[++i]));
        else if (argument == "--program")
            options.program = parseCount (arguments[++i], argument, 0);
        else if (argument == "--block")
            options.blockSize = parseCount (arguments[++i], argument, 1);
        else if (argument == "--bpm")
            options.bpm = parseNumber (arguments[++i], argument);
        else if (argument.startsWith ("--"))
            throw HostError ("unknown option " + argument + "; see --help");
        else
            files.add (juce::File::getCurrentWorkingDirectory().getChildFile (argument));
    }

    if (options.bpm <= 0.0)
        throw HostError ("--bpm takes a number above 0");

    if (files.size() != 2)
        throw HostError ("expected IN.wav and OUT.wav; see --help");

    options.input = files[0];
    options.output = files[1];
    return options;
}
