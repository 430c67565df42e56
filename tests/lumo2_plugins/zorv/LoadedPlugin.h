#pragma once

#include "core/object/CObject.h"
#include "lumo2_plugins/common/IAudioSource.h"
#include "lumo2_plugins/common/PluginEntry.h"
#include "tests/support/Errors.h"
#include "tests/support/windows/DiscImage.h"
#include "tests/support/windows/StandInDrives.h"
#include "windows/support/Handles.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <mutex>

#include <gtest/gtest.h>

namespace lumo2 {

using namespace orlo;
using namespace audio;
using namespace common;

class CRecordingHost final : public CObject, public virtual IPluginHost, public virtual ILogger {
public:
    P<IMemoryManager> getMemoryManager() override { return m_memoryManager; }
    P<ILogger> getLogger() override { return this; }
    void log(int level, const String& text) override;

    /// The lines since the last call, each as "level: text".
    std::vector<std::string> takeLog();

    /// Called with each line as it is logged, outside the host's own lock.
    std::function<void(const std::string& line)> onLine;

private:
    const P<IMemoryManager> m_memoryManager = createMemoryManager();
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

/// lumo2_zorv.dll, loaded as a host loads it. Unloading checks that it left no handle of the disc library behind.
struct LoadedPlugin {
    LoadedPlugin();
    ~LoadedPlugin();

    P<IAudioSource> createSource(const String& uri, const PcmFormat& format = kCDFormat) const;

    /// An open source for a track in drive R.
    P<IAudioSource> openTrack(int track, const PcmFormat& format = kCDFormat) const;

    win32::ModuleHandle library;
    P<CRecordingHost> host = newObject<CRecordingHost>();
    P<ILUMOPlugin> plugin;
};

/// Drive Q is empty. Drive R holds a track of two seconds and a bit, one of exactly a second, and a short one.
class PluginTest : public testing::Test, protected LoadedPlugin {
protected:
    static constexpr char kFirstTrack[] = "file:///R:/Track01.cda";
    static constexpr int kBytesPerSecond = 176400;

    const DiscImage disc{{{.sectors = 160}, {.sectors = 75}, {.sectors = 4}}};
    const StandInDrives drives{L"Q:|R:*" + disc.items()};
};

Bytes bytesOf(const IAudioChunk& chunk);

/// Reads until CLUMOEOFError, checking that the time stamps begin at `start` and leave no gaps.
Bytes readToEnd(IAudioSource& source, double start = 0.0);

/// What another thread gives. The test program cannot end while that thread hangs, so if it takes longer than the
/// limit, this ends the program as failed.
template <class T>
T watched(std::future<T>& result, std::chrono::seconds limit = std::chrono::seconds(60))
{
    if (result.wait_for(limit) != std::future_status::ready) {
        std::fprintf(stderr, "A thread hangs: it is still at work after %lld s.\n", limit.count());
        std::fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 3);
    }
    return result.get();
}

/// The windows of a thread, by default this one.
std::vector<HWND> windowsOf(DWORD thread = GetCurrentThreadId());

} // namespace lumo2
