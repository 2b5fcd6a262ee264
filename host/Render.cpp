/*
 * Streams a WAV file through the hosted plugin, block by block. The input is opened and checked
 * first; then the plugin is loaded and given its program, and after that its parameters. The audio
 * goes to a temporary file, which takes the place of the output once everything is written.
 * Failures surface as a HostError.
 */
#include "host/Render.h"

#include "host/HostedPlugin.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>

namespace
{
/** A transport that plays at a steady tempo. */
struct PlayHead final : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setIsPlaying (true);
        position.setBpm (bpm);
        position.setTimeInSamples (sample);
        return position;
    }

    double bpm = 120.0;
    // The first sample of the current block; process moves it on after each block, so it is also
    // the loop's counter.
    juce::int64 sample = 0;
};

std::unique_ptr<juce::AudioFormatReader> openInput (const juce::File& file)
{
    auto stream = file.existsAsFile() ? file.createInputStream() : nullptr;

    if (stream == nullptr)
        throw HostError ("cannot open " + file.getFullPathName());

    // The reader takes over the released stream, and the true makes JUCE delete the stream even if
    // no reader can be made.
    std::unique_ptr<juce::AudioFormatReader> reader (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr || reader->numChannels > 2)
        throw HostError (file.getFullPathName() + " is not a mono or stereo WAV file");

    if (reader->sampleRate < 1000.0 || reader->sampleRate > 768000.0)
        throw HostError (file.getFullPathName() + " has a sample rate outside 1 to 768 kHz");

    // This is the size of the samples in bytes: 48000 stereo frames of 24 bits need 48000 * 2 * 24
    // / 8 = 288000, and the file must hold at least that.
    if (reader->lengthInSamples * reader->numChannels * reader->bitsPerSample / 8 > file.getSize())
        throw HostError (file.getFullPathName() + " is shorter than its header says");

    return reader;
}

std::unique_ptr<juce::AudioFormatWriter> createWriter (const juce::File& file, const juce::AudioFormatReader& like)
{
    auto stream = file.createOutputStream (0); // unbuffered, so that a full disk shows in the result of each write

    if (stream == nullptr)
        return nullptr;

    return std::unique_ptr<juce::AudioFormatWriter> (
        juce::WavAudioFormat().createWriterFor (stream.release(), like.sampleRate, like.numChannels, 32, {}, 0));
}

/** Returns false if the output could not be written. */
bool process (juce::AudioPluginInstance& plugin, juce::AudioFormatReader& reader, const juce::File& output,
              const Options& options)
{
    // Destroying the writer completes the WAV header and closes the file, so process has to return
    // before render moves the temporary file into place.
    const auto writer = createWriter (output, reader);
    const auto numChannels = (int) reader.numChannels;
    auto written = writer != nullptr;

    PlayHead playHead;
    playHead.bpm = options.bpm;

    // The layout, the play head and the offline mode are set before prepareToPlay, so that the
    // plugin can prepare for them.
    plugin.setPlayConfigDetails (numChannels, numChannels, reader.sampleRate, options.blockSize);
    plugin.setPlayHead (&playHead);
    plugin.setNonRealtime (true);
    plugin.prepareToPlay (reader.sampleRate, options.blockSize);

    juce::AudioBuffer<float> block;
    juce::MidiBuffer midi;

    for (; written && playHead.sample < reader.lengthInSamples; playHead.sample += options.blockSize)
    {
        // The last block is cut to what is left: 1000 samples at a block size of 512 give blocks
        // of 512 and 488.
        const auto length = (int) std::min<juce::int64> (options.blockSize, reader.lengthInSamples - playHead.sample);
        block.setSize (numChannels, length, false, false, true);

        reader.read (&block, 0, length, playHead.sample, true, true);
        plugin.processBlock (block, midi);
        written = writer->writeFromAudioSampleBuffer (block, 0, length);
    }

    plugin.releaseResources();
    // The play head is a local of this function and the plugin outlives the call, so the plugin
    // must not keep the pointer.
    plugin.setPlayHead (nullptr);
    return written;
}
} // namespace

void render (const juce::File& bundle, const Options& options)
{
    const auto reader = openInput (options.input);

    const HostedPlugin plugin (bundle);
    plugin.selectProgram (options.program);

    for (const auto& [parameterID, value] : options.settings)
        plugin.setParameter (parameterID, value);

    // The finished file replaces the output, which must not be a folder or a device.
    const juce::TemporaryFile temporary (options.output);
    std::error_code error;
    const auto status = std::filesystem::status (options.output.getFullPathName().toStdString(), error);

    // The order matters: a folder or device ends the chain before any audio is processed, and the
    // target is replaced only after process has succeeded. An output that does not exist yet
    // passes the first test.
    if ((exists (status) && ! is_regular_file (status))
        || ! process (plugin.get(), *reader, temporary.getFile(), options)
        || ! temporary.overwriteTargetFileWithTemporary())
        throw HostError ("cannot write " + options.output.getFullPathName());
}
