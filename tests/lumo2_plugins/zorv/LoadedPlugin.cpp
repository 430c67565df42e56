#include "tests/lumo2_plugins/zorv/LoadedPlugin.h"

#include "core/object/Cast.h"
#include "core/text/FormatText.h"
#include "data/uri/CURI.h"
#include "lumo2_plugins/common/CLUMOEOFError.h"
#include "windows/support/EntryPoint.h"

#include <utility>

namespace lumo2 {

void CRecordingHost::log(int level, const String& text)
{
    std::string line = std::to_string(level) + ": " + utf8(text);
    if (onLine)
        onLine(line);
    const std::scoped_lock lock(m_mutex);
    m_lines.push_back(std::move(line));
}

std::vector<std::string> CRecordingHost::takeLog()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_lines, {});
}

LoadedPlugin::LoadedPlugin()
    : library(LoadLibraryW(L"lumo2_zorv.dll"))
{
    PluginEntry* create = win32::findEntryPoint<PluginEntry>(library.get(), "lumo2_pluginCreate");
    if (!create)
        throw std::runtime_error("the plug-in does not load");
    plugin = create(*host);
}

LoadedPlugin::~LoadedPlugin()
{
    plugin.reset();
    library.reset();
    EXPECT_EQ(GetModuleHandleW(L"lumo2_zorv.dll"), nullptr);
    EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::all), 0);
}

P<IAudioSource> LoadedPlugin::createSource(const String& uri, const PcmFormat& format) const
{
    const SourceOptions options{
        .sampleRate = format.sampleRate, .channels = format.channels, .bytesPerSample = format.bytesPerSample};
    return castOrThrow<IAudioSource>(plugin->createSource(newObject<CURI>(uri).get(), kMediaKindAudio, 0, &options));
}

P<IAudioSource> LoadedPlugin::openTrack(int track, const PcmFormat& format) const
{
    P<IAudioSource> source = createSource(formatText("file:///R:/Track%02d.cda", track), format);
    source->open();
    return source;
}

Bytes bytesOf(const IAudioChunk& chunk)
{
    const auto* bytes = static_cast<const std::uint8_t*>(chunk.getData());
    return {bytes, bytes + chunk.getSize()};
}

Bytes readToEnd(IAudioSource& source, double start)
{
    const double bytesPerSecond = source.getSampleRate() * source.getChannels() * source.getBytesPerSample();
    Bytes all;
    try {
        for (;;) {
            const P<IAudioChunk> chunk = source.getNextAudioChunk();
            EXPECT_NEAR(chunk->getTime(), start + all.size() / bytesPerSecond, 1e-9);
            const Bytes bytes = bytesOf(*chunk);
            all.insert(all.end(), bytes.begin(), bytes.end());
        }
    } catch (const CLUMOEOFError&) {
        return all;
    }
}

std::vector<HWND> windowsOf(DWORD thread)
{
    std::vector<HWND> windows;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) CALLBACK -> BOOL {
        wchar_t name[100] = {};
        GetClassNameW(window, name, std::size(name));
        if (std::wstring_view(name).starts_with(L"orlo."))
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    EnumThreadWindows(thread, collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

} // namespace lumo2
