#include "tests/lumo2_plugins/zorv/LoadedPlugin.h"
#include "tests/lumo2_plugins/zorv/ModuleImage.h"
#include "tests/support/windows/MessageListener.h"
#include "tests/support/windows/VolumeBroadcast.h"

#include <future>
#include <thread>

#include <tlhelp32.h>

namespace lumo2 {
namespace {

int countThreads()
{
    const win32::FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

/// Long enough for the plug-in's timer to have fired, if it is still running.
void pumpPastATimerTick()
{
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 150, QS_TIMER);
    win32::pumpLikeAHost();
}

TEST(Library, IsA32BitDllWithOneExportThatImportsTheDiscLibraryByName)
{
    const LoadedPlugin loaded;
    const ModuleImage image(loaded.library.get());
    EXPECT_EQ(image.headers().FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(image.headers().OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_EQ(image.exports(), std::vector<std::string>{"lumo2_pluginCreate"});

    const ModuleImage::Imports imports = image.imports();
    EXPECT_TRUE(imports.at("zorv2.dll").contains("ZORV_PCMAudioStreamRead"));
    for (const auto& [name, slot] : imports.at("zorv2.dll"))
        EXPECT_TRUE(name.starts_with("ZORV_") && !name.starts_with("ZORV_StandIn")) << name;
}

TEST(Library, StartsNothingBeforeASourceIsOpened)
{
    const StandInDrives drives(L"R:");
    const int threads = countThreads();
    const LoadedPlugin loaded;
    const P<IAudioSource> source = loaded.createSource("file:///R:/Track01.cda");

    EXPECT_EQ(countThreads(), threads);
    EXPECT_EQ(windowsOf().size(), 0U);
    EXPECT_EQ(ZORV_StandInCountCalls(nullptr), 0);
}

class Reloading : public testing::Test {
protected:
    void readTrack(const LoadedPlugin& loaded) const { EXPECT_TRUE(readToEnd(*loaded.openTrack(1)) == disc.audio(1)); }

    const DiscImage disc{{{.sectors = 10}}};
    const StandInDrives drives{L"Q:|R:*" + disc.items()};
};

TEST_F(Reloading, LeavesNoWindowOrMessageThatCallsIntoTheLibrary)
{
    for (int round = 0; round < 3; ++round) {
        {
            const LoadedPlugin loaded;
            readTrack(loaded);
            EXPECT_GT(windowsOf().size(), 0U);
            win32::broadcastVolumes(DBT_DEVICEARRIVAL, "Q");
        }
        EXPECT_EQ(windowsOf().size(), 0U);
        pumpPastATimerTick();
    }
}

TEST_F(Reloading, WorksAfterAFirstOpenOnAThreadThatHasEnded)
{
    for (int round = 0; round < 3; ++round) {
        const LoadedPlugin loaded;
        std::thread([&] { readTrack(loaded); }).join();
        readTrack(loaded);
    }
    pumpPastATimerTick();
}

TEST_F(Reloading, WorksAfterAFirstOpenOnAThreadThatGoesOnPumping)
{
    for (int round = 0; round < 3; ++round) {
        std::optional<LoadedPlugin> loaded(std::in_place);
        std::promise<void> opened;
        std::promise<void> unloaded;
        std::thread other([&] {
            readTrack(*loaded);
            win32::broadcastVolumes(DBT_DEVICEARRIVAL, "Q");
            opened.set_value();
            unloaded.get_future().wait();
            pumpPastATimerTick();
            pumpPastATimerTick();
            EXPECT_EQ(windowsOf().size(), 0U);
        });
        opened.get_future().wait();
        loaded.reset();

        // The next load meets the windows that the other thread has not closed yet.
        loaded.emplace();
        readTrack(*loaded);
        loaded.reset();
        unloaded.set_value();
        other.join();
    }
}

using DeviceMessages = PluginTest;

TEST_F(DeviceMessages, OpenAnArrivedDiscAndLetGoOfARemovedOne)
{
    const auto countDiscs = [] { return ZORV_StandInCountHandles(ZORV_StandInHandles::discs); };
    openTrack(1);
    win32::broadcastVolumes(DBT_DEVICEREMOVECOMPLETE, "R");
    EXPECT_EQ(countDiscs(), 0);

    for (const HWND window : windowsOf())
        PostMessageW(window, WM_DEVICECHANGE, 0x465, 0xBAD);
    win32::broadcastVolumes(DBT_DEVICEARRIVAL, "R");
    win32::pumpUntil([&] { return countDiscs() > 0; });
    EXPECT_EQ(countDiscs(), 1);
}

} // namespace
} // namespace lumo2
