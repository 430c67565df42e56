// A stand-in for the media host: reads one track through the plug-in and writes it to a WAV file.

#include "core/errors/CError.h"
#include "core/object/Cast.h"
#include "core/text/FormatText.h"
#include "data/uri/CURI.h"
#include "lumo2_plugins/common/CLUMOEOFError.h"
#include "lumo2_plugins/common/IAudioSource.h"
#include "lumo2_plugins/common/PluginEntry.h"
#include "standins/host/CHost.h"
#include "standins/host/Options.h"
#include "standins/host/WavFile.h"
#include "windows/support/EntryPoint.h"
#include "windows/support/Win32Error.h"
#include "windows/system/IPathes.h"

#include <cstdlib>

namespace host {
namespace {

using namespace orlo;
using namespace lumo2::common;

// The caller owns the module handle, so the library stays loaded while the plug-in is in use.
P<ILUMOPlugin> loadPlugin(win32::ModuleHandle& library, IPluginHost& host)
{
    library.reset(LoadLibraryW(L"lumo2_zorv.dll"));
    PluginEntry* create = win32::findEntryPoint<PluginEntry>(library.get(), kPluginEntryName);
    if (!create) {
        // Fetched before the message is built, since other calls can change the thread's last
        // error.
        const DWORD code = GetLastError();
        throw CError("cannot load lumo2_zorv.dll: " + win32::systemErrorText(code));
    }
    return create(host);
}

P<IAudioSource> createSource(ILUMOPlugin& plugin, const Options& options)
{
    // Drive "D:" and track 3 give "D:\Track03.cda". The two-digit form matters, because
    // `trackIndexFromURI` reads the number from a fixed place.
    const P<CURI> uri = newObject<CURI>(*pathToURI(formatText("%s\\Track%02d.cda", options.drive, options.track)));
    // Null means the option was not given. The URI then has no query, for which `readSpeedFromURI`
    // answers -1.0.
    if (!options.readSpeed->isNull())
        uri->setQuery("readspeed=" + options.readSpeed);

    const P<ISource> source = plugin.createSource(uri.get(), kMediaKindAudio, 0, &options.format);
    if (!source)
        throw CError("the plug-in has no source for " + uri->toString());
    return castOrThrow<IAudioSource>(source);
}

// Copies chunks until the source throws CLUMOEOFError, the loop's only regular way out. Other
// exceptions pass through to `run`, so the file is never finished and its draft disappears.
void copyAudio(IAudioSource& source, WavFile& file)
{
    // Lives only in this function, so the line is wiped before `saveTrack` prints its result.
    ProgressLine progress;
    try {
        for (;;) {
            // Asked once before each chunk, so Ctrl-C takes effect between two reads and not in
            // the middle of one.
            throwIfInterrupted();
            const P<lumo2::audio::IAudioChunk> chunk = source.getNextAudioChunk();
            progress.show(chunk->getTime(), source.getLength());
            file.append(chunk->getData(), chunk->getSize());
        }
    } catch (const CLUMOEOFError&) {
        // The regular way for a source to end.
    }
}

void saveTrack(IAudioSource& source, const Options& options)
{
    source.open();
    if (options.seekSeconds > 0)
        source.seek(options.seekSeconds);

    // The header describes the format that the opened source reports, which need not be the one
    // the options asked for.
    const lumo2::audio::PcmFormat format{source.getSampleRate(), source.getChannels(), source.getBytesPerSample()};
    // Created only once opening and seeking have succeeded, so a bad track or position leaves any
    // existing output alone and starts no draft.
    WavFile file(options.outputPath, format);
    copyAudio(source, file);
    // While the track is open Windows lets no file take the place of its image.
    file.finish();
    source.close();
    printResult(formatText("Wrote track %d (%.2f s, %d Hz, %d-bit, %d channel%s) to %s", options.track,
                           file.getSeconds(), format.sampleRate, format.bytesPerSample * CHAR_BIT, format.channels,
                           format.channels == 1 ? "" : "s", options.outputPath));
}

// Runs the whole job and turns exceptions into a message on the standard error and a failing
// status.
int run(std::span<wchar_t* const> arguments)
{
    // Outside the try block, because an exception of the plug-in needs the plug-in's code to its end.
    win32::ModuleHandle library;
    try {
        const Options options = parseOptions(arguments);
        const P<CHost> host = newObject<CHost>(options.verbose ? CHost::Log::shown : CHost::Log::dropped);
        const P<ILUMOPlugin> plugin = loadPlugin(library, *host);
        // The source is a temporary that lives to the end of this statement. It is released before
        // the plug-in, the plug-in before the host, and the library last.
        saveTrack(*createSource(*plugin, options), options);
        return EXIT_SUCCESS;
    } catch (const CException& error) {
        printMessage("error: " + error.getDescription());
    } catch (const std::exception& error) {
        printMessage("error: " + String::fromCodePage(error.what()));
    }
    return EXIT_FAILURE;
}

} // namespace
} // namespace host

int wmain(int count, wchar_t** arguments)
{
    // Comes first, so that Ctrl-C during loading or opening is noted too; `copyAudio` is where it
    // is acted upon.
    host::deferInterrupts();
    return host::run({arguments + 1, arguments + count});
}
