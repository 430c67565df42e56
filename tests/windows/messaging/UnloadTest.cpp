#include "tests/support/windows/MessageListener.h"
#include "windows/messaging/CWindowClass.h"
#include "windows/support/EntryPoint.h"
#include "windows/support/Handles.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

constexpr wchar_t kProbe[] = L"unload_probe.dll";
constexpr DWORD kPatienceMs = 20'000;

using Callback = void (*)();

/// A thread that prepares something and then runs a message loop until it is destroyed.
class PumpingThread {
public:
    explicit PumpingThread(const std::function<void()>& prepare)
    {
        m_thread = std::thread([&] {
            prepare();
            m_started.set_value(GetCurrentThreadId());
            for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
                DispatchMessageW(&message);
        });
        m_id = m_started.get_future().get();
    }

    ~PumpingThread()
    {
        PostThreadMessageW(m_id, WM_QUIT, 0, 0);
        m_thread.join();
    }

private:
    std::promise<DWORD> m_started;
    std::thread m_thread;
    DWORD m_id = 0;
};

class Unload : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(probe);
        unloadersWindow = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_TRUE(unloadersWindow);
    }

    void TearDown() override { DestroyWindow(unloadersWindow); }

    /// For another thread: sends a message to a window of the thread that unloads, which answers it only while it
    /// waits inside FreeLibrary. False when no answer comes.
    static bool isAnsweredByUnloader()
    {
        return SendMessageTimeoutW(unloadersWindow, WM_NULL, 0, 0, SMTO_BLOCK, kPatienceMs, nullptr) != 0;
    }

    void leaveWindows() const { findEntryPoint<void()>(probe.get(), "leaveWindows")(); }

    void unload()
    {
        probe.reset();
        EXPECT_FALSE(GetModuleHandleW(kProbe));
    }

    std::vector<HWND> probesWindows() const
    {
        // A snapshot, because a walk from window to window ends early when another program closes one meanwhile.
        std::vector<HWND> windows;
        const WNDENUMPROC collect = [](HWND window, LPARAM list) CALLBACK -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        };
        EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
        std::erase_if(windows, [&](HWND window) {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            return process != GetCurrentProcessId()
                || GetWindowLongPtrW(window, GWLP_HINSTANCE) != reinterpret_cast<LONG_PTR>(base);
        });
        return windows;
    }

    bool hasClass(HINSTANCE module) const
    {
        WNDCLASSW description;
        return GetClassInfoW(module, CWindowClass::kName, &description);
    }

    ModuleHandle probe{LoadLibraryW(kProbe)};
    const HMODULE base = probe.get();
    static inline HWND unloadersWindow = nullptr;
};

TEST_F(Unload, TakesTheModulesWindowsAndClassAndLeavesTheHosts)
{
    const P<CMessageWindow> hostsWindow = newObject<CMessageWindow>();
    leaveWindows();
    EXPECT_EQ(probesWindows().size(), 3u);
    EXPECT_TRUE(hasClass(base));

    unload();
    EXPECT_EQ(probesWindows().size(), 0u);
    EXPECT_FALSE(hasClass(base));
    EXPECT_TRUE(IsWindow(hostsWindow->getHandle()));
    EXPECT_TRUE(hasClass(GetModuleHandleW(nullptr)));
}

TEST_F(Unload, DisarmsTheWindowsOfAThreadThatIsBlocked)
{
    leaveWindows();
    std::thread([&] { unload(); }).join();

    const std::vector<HWND> windows = probesWindows();
    EXPECT_FALSE(windows.empty());
    for (const HWND window : windows)
        EXPECT_EQ(SendMessageW(window, WM_TIMER, 17, 0), 0);
    pumpLikeAHost();
    EXPECT_EQ(probesWindows().size(), 0u);

    probe.reset(LoadLibraryW(kProbe));
    leaveWindows();
    unload();
    EXPECT_FALSE(hasClass(base));
}

TEST_F(Unload, CopesWithWindowsWhoseThreadHasEnded)
{
    std::thread([&] { leaveWindows(); }).join();
    unload();
    EXPECT_EQ(probesWindows().size(), 0u);
}

TEST_F(Unload, WaitsForASlowTickOnAnotherThread)
{
    static const KernelHandle entered(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    static std::atomic<bool> hasReturned;
    hasReturned = false;
    const PumpingThread owner([&] {
        findEntryPoint<void(Callback)>(probe.get(), "callInNextTick")([] {
            SetEvent(entered.get());
            // Once the unload waits, for longer than a moment, which is all that the library's own procedures take.
            if (isAnsweredByUnloader()) {
                Sleep(2500);
                hasReturned = true;
            }
        });
    });
    ASSERT_EQ(WaitForSingleObject(entered.get(), kPatienceMs), WAIT_OBJECT_0);

    unload();
    EXPECT_TRUE(hasReturned);
}

TEST_F(Unload, WaitsForATickOnAnotherThreadThatIsUnderWayWhenItBegins)
{
    static const KernelHandle entered(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    static std::atomic<bool> hasReturned;
    for (int round = 0; round < 20; ++round) {
        hasReturned = false;
        probe.reset(LoadLibraryW(kProbe));
        const PumpingThread owner([&] {
            findEntryPoint<void(Callback)>(probe.get(), "callInNextTick")([] {
                SetEvent(entered.get());
                // It ends as soon as the unload waits for it.
                hasReturned = isAnsweredByUnloader();
            });
        });
        ASSERT_EQ(WaitForSingleObject(entered.get(), kPatienceMs), WAIT_OBJECT_0);
        unload();
        EXPECT_TRUE(hasReturned) << round;
    }
}

TEST_F(Unload, AnswersWhatATickOnAnotherThreadSendsToTheUnloadingThreadMeanwhile)
{
    static const KernelHandle entered(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    static std::atomic<bool> wasAnswered;
    wasAnswered = false;
    const PumpingThread owner([&] {
        findEntryPoint<void(Callback)>(probe.get(), "callInNextTick")([] {
            SetEvent(entered.get());
            wasAnswered = isAnsweredByUnloader();
        });
    });
    ASSERT_EQ(WaitForSingleObject(entered.get(), kPatienceMs), WAIT_OBJECT_0);

    unload();
    EXPECT_TRUE(wasAnswered);
}

TEST_F(Unload, IsPutOffUntilTheLibrarysOwnThreadsHaveEnded)
{
    static const KernelHandle go(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    const DWORD id = findEntryPoint<DWORD(Callback)>(probe.get(), "callOnNewThread")(
        [] { WaitForSingleObject(go.get(), INFINITE); });
    const KernelHandle thread(OpenThread(SYNCHRONIZE, FALSE, id));

    probe.reset();
    EXPECT_TRUE(GetModuleHandleW(kProbe));
    SetEvent(go.get());
    ASSERT_EQ(WaitForSingleObject(thread.get(), kPatienceMs), WAIT_OBJECT_0);
    EXPECT_FALSE(GetModuleHandleW(kProbe));
}

} // namespace
} // namespace orlo::win32
