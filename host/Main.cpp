/*
 * Turns the command line into options, renders with the plugin bundle found beside the executable,
 * and reports a HostError as one line on stderr with a failing exit code.
 */
#include "host/HostedPlugin.h"
#include "host/Render.h"

#include <iostream>

int main (int argc, char** argv)
{
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    // A --help anywhere wins over the other arguments, and is answered before JUCE's GUI starts.
    if (arguments.contains ("--help"))
    {
        std::cout << Options::usage;
        return EXIT_SUCCESS;
    }

    const juce::ScopedJuceInitialiser_GUI messageThread;
    const auto self = juce::File::getSpecialLocation (juce::File::hostApplicationPath);

    try
    {
        render (self.getSiblingFile ("VST3/ZelMultiEffect.vst3"), Options::parse (arguments));
        return EXIT_SUCCESS;
    }
    catch (const HostError& error)
    {
        std::cerr << "zel-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
