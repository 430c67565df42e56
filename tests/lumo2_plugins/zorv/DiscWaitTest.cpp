#include "lumo2_plugins/common/CLUMOError.h"
#include "tests/lumo2_plugins/zorv/LoadedPlugin.h"

#include <atomic>
#include <future>
#include <string>

// These tests run on the plug-in's own clock, with looks into a drive as slow as a real drive's, so they take about a
// minute; CTest runs them beside the plug-in's other tests.

namespace lumo2 {
namespace {

constexpr char kNoDisc[] = "CZORVSource::open() - could not fetch disc";
constexpr char kNothingThrown[] = "(nothing was thrown)";

/// An open gives up this long after it began to wait.
constexpr DWORD kDiscWaitMs = 15'000;
/// The longest that one check of a drive takes: its look, then for a disc that it sees ten seconds of attempts to open
/// it, each failure followed by half a second's pause, the last begun just before the ten seconds are up.
constexpr DWORD kLookMs = 1'000;
constexpr DWORD kCheckMs = kLookMs + 10'000 + 500 + kLookMs;
/// Whatever other threads do, an open ends once its wait and the check under way then are over.
constexpr DWORD kOpenMs = kDiscWaitMs + kCheckMs;

/// Milliseconds on the plug-in's clock since a moment on it.
DWORD msSince(DWORD began)
{
    return GetTickCount() - began;
}

struct TimedOpen {
    std::string failure;
    DWORD ms = 0;
};

TimedOpen timedOpen(IAudioSource& source)
{
    const DWORD began = GetTickCount();
    std::string failure = utf8(descriptionOf<CLUMOError>([&] { source.open(); }));
    return {std::move(failure), msSince(began)};
}

win32::KernelHandle createEvent()
{
    return win32::KernelHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
}

/// Thread A waits for the disc of empty drive P, and its host's timer opens source S of empty drive Q within that wait.
/// Thread B, the test's own, opens S while that look is under way: its logger holds the look back until B waits.
class LookWithinAWait {
public:
    LookWithinAWait(const LoadedPlugin& loaded, const DiscImage& disc, bool discComes)
        : m_loaded(loaded)
    {
        s_disc = disc.items();
        s_shared = loaded.createSource("file:///Q:/Track01.cda");
        s_discComes = discComes;
        s_isNested = false;
        s_wasJoined = false;
        s_nested = {};
        s_attemptMade = createEvent();
        s_joined = createEvent();
        loaded.host->onLine = [](const std::string& line) {
            if (s_isNested && GetCurrentThreadId() == s_a && line.find("Read speed") != std::string::npos) {
                SetEvent(s_attemptMade.get());
                s_wasJoined = WaitForSingleObject(s_joined.get(), kDiscWaitMs) == WAIT_OBJECT_0;
            }
        };
    }
    LookWithinAWait(const LookWithinAWait&) = delete;
    LookWithinAWait& operator=(const LookWithinAWait&) = delete;
    ~LookWithinAWait()
    {
        m_loaded.host->onLine = {};
        s_shared.reset();
    }

    /// B's open, once A's look has made its attempt at S.
    TimedOpen run() const
    {
        const P<IAudioSource> outer = m_loaded.createSource("file:///P:/Track01.cda");
        std::future<std::string> a = std::async(std::launch::async, [&] {
            s_a = GetCurrentThreadId();
            SetTimer(nullptr, 0, 10, &lookWithin);
            return utf8(descriptionOf<CLUMOError>([&] { outer->open(); }));
        });
        EXPECT_EQ(WaitForSingleObject(s_attemptMade.get(), kDiscWaitMs), WAIT_OBJECT_0);
        const UINT_PTR timer = SetTimer(nullptr, 0, 10, &whileBWaits);
        s_bBegan = GetTickCount();
        const TimedOpen b = timedOpen(*s_shared);
        KillTimer(nullptr, timer);
        EXPECT_TRUE(s_wasJoined) << "B did not wait with A's look";

        // A's wait has done its part.
        ZORV_StandInInsert(L"P:", s_disc.c_str());
        watched(a);
        EXPECT_EQ(s_nested.failure, kNoDisc);
        return b;
    }

    static bool isSharedOpen() { return s_shared->isOpen(); }

private:
    /// Once, at the first tick of A's timer within A's wait.
    static void CALLBACK lookWithin(HWND, UINT, UINT_PTR timer, DWORD)
    {
        KillTimer(nullptr, timer);
        s_isNested = true;
        s_nested = timedOpen(*s_shared);
        s_isNested = false;
    }

    /// At each tick of B's timer within B's wait.
    static void CALLBACK whileBWaits(HWND, UINT, UINT_PTR timer, DWORD)
    {
        SetEvent(s_joined.get());
        if (!s_discComes) {
            KillTimer(nullptr, timer);
        } else if (msSince(s_bBegan) >= 1'000) {
            ZORV_StandInInsert(L"Q:", s_disc.c_str());
            KillTimer(nullptr, timer);
        }
    }

    const LoadedPlugin& m_loaded;
    static inline P<IAudioSource> s_shared;
    static inline std::wstring s_disc;
    static inline bool s_discComes = false;
    static inline std::atomic<DWORD> s_a = 0;
    static inline std::atomic<bool> s_isNested = false;
    static inline std::atomic<bool> s_wasJoined = false;
    static inline TimedOpen s_nested;
    static inline DWORD s_bBegan = 0;
    static inline win32::KernelHandle s_attemptMade;
    static inline win32::KernelHandle s_joined;
};

TEST(DiscWait, AnOpenThatJoinsALookWithinAnotherWaitWaitsItsOwnTime)
{
    const DiscImage disc{{{.sectors = 10}}};
    const StandInDrives drives(L"P:|Q:");
    const LoadedPlugin loaded;
    for (const int lookMs : {30, 300}) {
        for (const bool discComes : {true, false}) {
            SCOPED_TRACE(testing::Message() << "looks of " << lookMs << " ms, " << (discComes ? "a" : "no") << " disc");
            ZORV_StandInReset();
            ZORV_StandInDelay("ZORV_DriveCheckDisc", lookMs);
            const LookWithinAWait scenario(loaded, disc, discComes);
            const TimedOpen b = scenario.run();
            if (discComes) {
                EXPECT_EQ(b.failure, kNothingThrown);
                EXPECT_TRUE(LookWithinAWait::isSharedOpen());
                EXPECT_GE(b.ms, 1'000u);
            } else {
                EXPECT_EQ(b.failure, kNoDisc);
                EXPECT_GE(b.ms, kDiscWaitMs) << "gave up before its own wait was over";
            }
            EXPECT_LE(b.ms, kOpenMs);
        }
    }
}

/// An open on a thread of its own, begun some time after the call.
std::future<TimedOpen> openLater(const P<IAudioSource>& source, DWORD delayMs = 0)
{
    return std::async(std::launch::async, [source, delayMs] {
        Sleep(delayMs);
        return timedOpen(*source);
    });
}

/// Thread A waits for the disc of empty drive P, and its host's timer opens a source of drive T within that wait, a
/// second after another thread's open of T began.
class LookBehindAnotherThreadsCheck {
public:
    LookBehindAnotherThreadsCheck(const LoadedPlugin& loaded, DWORD began)
        : m_outer(loaded.createSource("file:///P:/Track01.cda"))
    {
        s_inner = loaded.createSource("file:///T:/Track01.cda");
        s_began = began;
    }
    LookBehindAnotherThreadsCheck(const LookBehindAnotherThreadsCheck&) = delete;
    LookBehindAnotherThreadsCheck& operator=(const LookBehindAnotherThreadsCheck&) = delete;
    ~LookBehindAnotherThreadsCheck() { s_inner.reset(); }

    /// A's open.
    std::future<TimedOpen> start() const
    {
        return std::async(std::launch::async, [outer = m_outer] {
            SetTimer(nullptr, 0, 10, &lookBehind);
            return timedOpen(*outer);
        });
    }

    static TimedOpen inner() { return s_innerOpen; }

private:
    static void CALLBACK lookBehind(HWND, UINT, UINT_PTR timer, DWORD)
    {
        if (msSince(s_began) >= 1'000 && KillTimer(nullptr, timer))
            s_innerOpen = timedOpen(*s_inner);
    }

    const P<IAudioSource> m_outer;
    static inline P<IAudioSource> s_inner;
    static inline DWORD s_began = 0;
    static inline TimedOpen s_innerOpen;
};

TEST(DiscWait, EachOpenOfADiscThatDoesNotOpenYetEndsWithinItsWaitAndOneCheck)
{
    const DiscImage disc{{{.sectors = 10}}};
    const std::wstring items = disc.items();
    const StandInDrives drives(L"P:|R:*" + items + L"|S:*" + items + L"|T:*" + items);
    const LoadedPlugin loaded;
    // Each drive sees its disc, which does not open, as while it spins up.
    ZORV_StandInDelay("ZORV_DriveCheckDisc", 300);
    ZORV_StandInFail("ZORV_DriveOpenDisc", 0, ZORV_STANDIN_ALWAYS);

    const LookBehindAnotherThreadsCheck within(loaded, GetTickCount());
    std::future<TimedOpen> behind = openLater(loaded.createSource("file:///T:/Track02.cda"));
    std::future<TimedOpen> outer = within.start();
    std::future<TimedOpen> alone = openLater(loaded.createSource("file:///R:/Track01.cda"));
    std::future<TimedOpen> first = openLater(loaded.createSource("file:///S:/Track01.cda"));
    std::future<TimedOpen> second = openLater(loaded.createSource("file:///S:/Track02.cda"), 1'000);

    const std::pair<const char*, std::future<TimedOpen>*> opens[] = {{"alone", &alone},
                                                                     {"first of two", &first},
                                                                     {"second of two", &second},
                                                                     {"behind", &behind},
                                                                     {"outer", &outer}};
    for (const auto& [name, result] : opens) {
        const TimedOpen open = watched(*result, std::chrono::seconds(120));
        EXPECT_EQ(open.failure, kNoDisc) << name;
        EXPECT_GE(open.ms, kDiscWaitMs) << name << " gave up before its own wait was over";
        EXPECT_LE(open.ms, kOpenMs) << name;
    }
    EXPECT_EQ(LookBehindAnotherThreadsCheck::inner().failure, kNoDisc);
    EXPECT_LE(LookBehindAnotherThreadsCheck::inner().ms, kCheckMs) << "it made a check of its own";
}

/// Thread A waits for empty drive P. Its host's timer puts a disc that does not open into P just before A's 15 s are
/// over, so that A's last check of P runs past them, and once they are over opens a source of drive T, while thread
/// B's open of T, begun 14 s after A's, is in the middle of a check of T's disc, which does not open either.
class LookAfterItsOwnWait {
public:
    LookAfterItsOwnWait(const LoadedPlugin& loaded, DWORD began, std::wstring disc)
        : m_outer(loaded.createSource("file:///P:/Track01.cda"))
    {
        s_inner = loaded.createSource("file:///T:/Track01.cda");
        s_began = began;
        s_disc = std::move(disc);
    }
    LookAfterItsOwnWait(const LookAfterItsOwnWait&) = delete;
    LookAfterItsOwnWait& operator=(const LookAfterItsOwnWait&) = delete;
    ~LookAfterItsOwnWait() { s_inner.reset(); }

    std::future<TimedOpen> start() const
    {
        return std::async(std::launch::async, [outer = m_outer] {
            SetTimer(nullptr, 0, 10, &insertLate);
            // A message posted to a window of A's thread while A's last check runs comes before any timer's.
            WNDCLASSW type{};
            type.lpfnWndProc = &lookWhenAsked;
            type.hInstance = GetModuleHandleW(nullptr);
            type.lpszClassName = L"LookAfterItsOwnWait";
            RegisterClassW(&type);
            s_window = CreateWindowExW(0, type.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, type.hInstance,
                                       nullptr);
            TimedOpen open = timedOpen(*outer);
            DestroyWindow(s_window);
            return open;
        });
    }

    static void askForLook() { PostMessageW(s_window, WM_APP, 0, 0); }
    static TimedOpen inner() { return s_innerOpen; }

private:
    static void CALLBACK insertLate(HWND, UINT, UINT_PTR timer, DWORD)
    {
        if (msSince(s_began) >= kDiscWaitMs - 600 && KillTimer(nullptr, timer))
            ZORV_StandInInsert(L"P:", s_disc.c_str());
    }

    static LRESULT CALLBACK lookWhenAsked(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_APP)
            return DefWindowProcW(window, message, wParam, lParam);
        s_innerOpen = timedOpen(*s_inner);
        return 0;
    }

    static inline HWND s_window = nullptr;

    const P<IAudioSource> m_outer;
    static inline P<IAudioSource> s_inner;
    static inline DWORD s_began = 0;
    static inline std::wstring s_disc;
    static inline TimedOpen s_innerOpen;
};

TEST(DiscWait, AnOpenWhoseLastCheckRanPastItsWaitMakesNoFurtherWaitBehindAnotherThread)
{
    const DiscImage disc{{{.sectors = 10}}};
    const std::wstring items = disc.items();
    const StandInDrives drives(L"P:|T:*" + items);
    const LoadedPlugin loaded;
    ZORV_StandInDelay("ZORV_DriveCheckDisc", 300);
    ZORV_StandInFail("ZORV_DriveOpenDisc", 0, ZORV_STANDIN_ALWAYS);

    const DWORD began = GetTickCount();
    const LookAfterItsOwnWait scenario(loaded, began, items);
    std::future<TimedOpen> outer = scenario.start();
    std::future<TimedOpen> other = openLater(loaded.createSource("file:///T:/Track02.cda"), 14'000);
    // Within A's last check of P, which runs from about 14.7 s to 25 s; B's second check of T runs from 24.3 s on.
    Sleep(20'000);
    LookAfterItsOwnWait::askForLook();

    const TimedOpen a = watched(outer, std::chrono::seconds(120));
    const TimedOpen b = watched(other, std::chrono::seconds(120));
    EXPECT_EQ(a.failure, kNoDisc);
    EXPECT_GE(a.ms, kDiscWaitMs);
    EXPECT_LE(a.ms, kOpenMs) << "the look within the wait ran " << LookAfterItsOwnWait::inner().ms << " ms";
    EXPECT_EQ(b.failure, kNoDisc);
    EXPECT_LE(b.ms, kOpenMs);
}

TEST(DiscWait, AnOpenThatJoinedAnotherGivesUpOnlyOnceTheCheckUnderWayAtItsLimitIsOver)
{
    const DiscImage disc{{{.sectors = 10}}};
    const StandInDrives drives(L"Q:");
    const LoadedPlugin loaded;
    ZORV_StandInDelay("ZORV_DriveCheckDisc", 300);
    const P<IAudioSource> source = loaded.createSource("file:///Q:/Track01.cda");

    // A's open waits from 0 s, and B's joins it at 0.5 s. The disc comes at 13.5 s and opens only at its seventh
    // attempt, three seconds on: the check that sees it is under way at B's limit, and ends with the disc.
    std::future<TimedOpen> a = openLater(source);
    std::future<TimedOpen> b = openLater(source, 500);
    Sleep(13'500);
    ZORV_StandInFail("ZORV_DriveOpenDisc", 0, 6);
    ZORV_StandInInsert(L"Q:", disc.items().c_str());

    const TimedOpen first = watched(a, std::chrono::seconds(120));
    const TimedOpen joined = watched(b, std::chrono::seconds(120));
    EXPECT_EQ(first.failure, kNothingThrown);
    EXPECT_TRUE(source->isOpen());
    EXPECT_EQ(joined.failure, kNothingThrown)
        << "after " << joined.ms << " ms, where the open it joined took " << first.ms << " ms and left the source open";
    source->close();
}

} // namespace
} // namespace lumo2
