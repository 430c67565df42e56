#include "core/text/FormatText.h"
#include "lumo2_plugins/common/CLUMOError.h"
#include "tests/lumo2_plugins/zorv/LoadedPlugin.h"
#include "tests/lumo2_plugins/zorv/ModuleImage.h"
#include "tests/support/windows/MessageListener.h"
#include "tests/support/windows/VolumeBroadcast.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <numeric>
#include <thread>
#include <utility>

namespace lumo2 {
namespace {

using namespace std::chrono_literals;

constexpr UINT kHostMessage = WM_APP + 7;
constexpr char kNoDisc[] = "CZORVSource::open() - could not fetch disc";
constexpr char kNothingThrown[] = "(nothing was thrown)";

int countCalls(const char* function)
{
    return ZORV_StandInCountCalls(function);
}

void awaitCall(const char* function, int callsBefore = 0)
{
    while (countCalls(function) <= callsBefore)
        SwitchToThread();
}

/// A clock for the plug-in on which its waits pass sixteen times as fast: fifteen seconds in less than one.
DWORD WINAPI fastClock()
{
    return GetTickCount() * 16;
}

std::string failureOfOpen(IAudioSource& source)
{
    return utf8(descriptionOf<CLUMOError>([&] { source.open(); }));
}

/// The numbers that the thread messages of a host's loop carry, until its quit message; window messages are dispatched.
struct HostLoop {
    std::vector<WPARAM> numbers;
    WPARAM exitCode = 0;

    void runUntil(const std::function<void(WPARAM)>& onNumber = {})
    {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0)) {
            if (message.hwnd) {
                DispatchMessageW(&message);
            } else if (message.message == kHostMessage) {
                numbers.push_back(message.wParam);
                if (onNumber)
                    onNumber(message.wParam);
            }
        }
        exitCode = message.wParam;
    }
};

class HostThread : public PluginTest {
protected:
    void post(WPARAM number) const { PostThreadMessageW(m_thread, kHostMessage, number, 0); }

    /// Posts numbers from another thread, 2 ms apart, the way input and other threads fill a host's queue.
    std::thread postFrom(WPARAM first, WPARAM last, const std::function<void()>& before = {},
                         const std::function<void()>& after = {}) const
    {
        return std::thread([=, this] {
            if (before)
                before();
            for (WPARAM number = first; number <= last; ++number) {
                post(number);
                Sleep(2);
            }
            if (after)
                after();
        });
    }

    static std::vector<WPARAM> numbersUpTo(WPARAM last)
    {
        std::vector<WPARAM> numbers(last);
        std::iota(numbers.begin(), numbers.end(), 1);
        return numbers;
    }

    /// Opens the source on another thread, closes it while that open waits for its disc, then inserts the disc. The
    /// open is still under way when this returns.
    std::future<void> closeDuringAnotherThreadsWait(const P<IAudioSource>& source)
    {
        std::future<void> opening = std::async(std::launch::async, [source] { source->open(); });
        awaitCall("ZORV_DriveCheckDisc");
        source->close();
        ZORV_StandInInsert(L"Q:", disc.items().c_str());
        return opening;
    }

private:
    const DWORD m_thread = GetCurrentThreadId();
};

TEST_F(HostThread, GetsEveryThreadMessageOnceAndInOrderAroundAnOpenThatWaitsAndDuringTicks)
{
    for (WPARAM number = 1; number <= 10; ++number)
        post(number);
    std::thread duringTheWait = postFrom(
        11, 60, [] { awaitCall("ZORV_DriveCheckDisc"); }, [&] { ZORV_StandInInsert(L"Q:", disc.items().c_str()); });
    const P<IAudioSource> source = createSource("file:///Q:/Track01.cda");
    source->open();
    duringTheWait.join();
    post(61);

    // The plug-in's timer ticks on this thread meanwhile, ten times a second.
    std::thread duringTicks = postFrom(62, 400);
    HostLoop loop;
    loop.runUntil([](WPARAM number) {
        if (number == 400)
            PostQuitMessage(9);
    });
    duringTicks.join();
    EXPECT_EQ(loop.numbers, numbersUpTo(400));
    EXPECT_EQ(loop.exitCode, 9u);

    PostQuitMessage(3);
    post(401);
    openTrack(2);
    readToEnd(*openTrack(1));
    HostLoop after;
    after.runUntil();
    EXPECT_EQ(after.numbers, std::vector<WPARAM>{401});
    EXPECT_EQ(after.exitCode, 3u);
}

/// Calls each operation of a source in turn, one at each tick of a timer of this thread, and writes down the results.
class OperationsInTurn {
public:
    static void start(IAudioSource& source)
    {
        s_source = &source;
        s_results.clear();
        s_next = 0;
        SetTimer(nullptr, 0, 10, &tick);
    }

    static std::string results() { return s_results; }

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR timer, DWORD)
    {
        const std::function<std::string()> operations[] = {
            [] { return std::to_string(s_source->isOpen()); },
            [] { return std::to_string(s_source->isEndOfStream()); },
            [] { return std::to_string(s_source->getLength()); },
            [] { return (s_source->seek(1.0), "s"); },
            [] { return failureOf([] { s_source->getNextAudioChunk(); }); },
            [] { return (s_source->close(), "c"); },
            [] { return failureOfOpen(*s_source); },
        };
        if (s_next == std::size(operations)) {
            KillTimer(nullptr, timer);
            return;
        }
        try {
            s_results += operations[s_next++]() + " | ";
        } catch (...) {
            s_results += "exception | ";
        }
    }

    static std::string failureOf(const std::function<void()>& operation)
    {
        return utf8(descriptionOf<CLUMOError>(operation));
    }

    static inline IAudioSource* s_source = nullptr;
    static inline std::string s_results;
    static inline std::size_t s_next = 0;
};

TEST(HostThreads, EachOpenOfAnEmptyDriveEndsInTimeWhileTheOtherThreadsTimerUsesItsSource)
{
    const StandInDrives drives(L"P:|Q:");
    const LoadedPlugin loaded;
    ModuleImage(loaded.library.get()).replaceImport("GetTickCount", fastClock);
    const P<IAudioSource> workers = loaded.createSource("file:///P:/Track01.cda");
    const P<IAudioSource> hosts = loaded.createSource("file:///Q:/Track02.cda");

    // The worker is the first to open, so that the plug-in's windows and timer are on its thread.
    std::future<std::string> worker = std::async(std::launch::async, [&] { return failureOfOpen(*workers); });
    awaitCall("ZORV_DriveCheckDisc");
    OperationsInTurn::start(*workers);
    EXPECT_EQ(failureOfOpen(*hosts), kNoDisc);
    ASSERT_EQ(worker.wait_for(20s), std::future_status::ready);
    EXPECT_EQ(worker.get(), kNoDisc);
    EXPECT_EQ(OperationsInTurn::results(),
              "0 | 1 | -1.000000 | s | CZORVSource::getNextAudioChunk() - the source is not open | c | "
                  + std::string(kNoDisc) + " | ");
}

TEST_F(HostThread, ACloseDuringAnotherThreadsWaitTakesEffectOnceTheOpenIsOver)
{
    const P<IAudioSource> source = createSource("file:///Q:/Track01.cda");
    closeDuringAnotherThreadsWait(source).get();

    EXPECT_FALSE(source->isOpen());
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_PCMAudioStreamClose"), 1);
    const std::vector<std::string> log = host->takeLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "2: CZORVSource: file:///Q:/Track01.cda opened");
    EXPECT_EQ(log.back(), "2: CZORVSource: file:///Q:/Track01.cda closed");
}

TEST_F(HostThread, AnOpenAfterACloseDuringAnotherThreadsWaitLeavesTheSourceOpen)
{
    const P<IAudioSource> source = createSource("file:///Q:/Track01.cda");
    std::future<void> opening = closeDuringAnotherThreadsWait(source);
    source->open();
    opening.get();

    EXPECT_TRUE(source->isOpen()) << "the open came after the close";
    EXPECT_EQ(readToEnd(*source).size(), 2 * kBytesPerSecond + 10 * 2352);
}

TEST_F(HostThread, ALoggerThatWaitsForAThreadThatAsksTheSourceHoldsUpNeither)
{
    // A host's log window, which this thread serves.
    const HWND logWindow = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_TRUE(logWindow);
    const win32::KernelHandle logging(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::atomic<bool> wasAnswered = false;
    host->onLine = [&](const std::string& line) {
        if (!line.ends_with(" opened"))
            return;
        SetEvent(logging.get());
        constexpr UINT kPatienceMs = 5'000;
        wasAnswered = SendMessageTimeoutW(logWindow, WM_NULL, 0, 0, SMTO_BLOCK, kPatienceMs, nullptr) != 0;
    };
    const P<IAudioSource> source = createSource(kFirstTrack);
    const win32::KernelHandle opened(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::future<void> opening = std::async(std::launch::async, [&] {
        const std::unique_ptr<void, decltype(&SetEvent)> signal(opened.get(), &SetEvent);
        source->open();
    });

    ASSERT_EQ(WaitForSingleObject(logging.get(), INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(source->isOpen());
    const HANDLE ends[] = {opened.get()};
    while (MsgWaitForMultipleObjectsEx(1, ends, INFINITE, QS_SENDMESSAGE, 0) != WAIT_OBJECT_0) {
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    opening.get();
    EXPECT_TRUE(wasAnswered);
    host->onLine = {};
    DestroyWindow(logWindow);
}

/// The limit of a wait for a disc, and on the fast clock how much later an open may end, for the pass under way then.
constexpr DWORD kDiscWaitMs = 15'000;
constexpr DWORD kPassMs = 3'000;
/// The longest look into a drive, which an open that has waited its own time lets end.
constexpr DWORD kLookMs = 12'500;

/// Threads that each open a source of an empty drive, and whose timers, once all of them wait, close or open the next
/// thread's source or their own.
class RingOfWaits {
public:
    enum class Whose { next, own };
    struct Step {
        char operation; ///< 'c' to close, 'o' to open.
        Whose source;
    };

    /// `beforeTheLastSteps` runs on the last thread to begin its steps, once all the others have begun theirs.
    RingOfWaits(
        const LoadedPlugin& loaded, int threads, std::vector<Step> steps,
        std::function<void()> beforeTheLastSteps = [] {})
    {
        s_steps = std::move(steps);
        s_beforeTheLastSteps = std::move(beforeTheLastSteps);
        s_sources.clear();
        for (int i = 0; i < threads; ++i)
            s_sources.push_back(loaded.createSource(formatText("file:///%c:/Track01.cda", kDrives[i])));
        s_waiting = 0;
        s_acting = 0;
    }
    RingOfWaits(const RingOfWaits&) = delete;
    RingOfWaits& operator=(const RingOfWaits&) = delete;
    ~RingOfWaits() { s_sources.clear(); }

    static constexpr char kDrives[] = "PQS";

    /// For each thread: what its own open ended with, then what the steps of its timer gave, and whether the open
    /// ended within the limit of one disc wait.
    std::vector<std::string> run() const
    {
        std::vector<std::future<std::string>> threads;
        for (std::size_t i = 0; i < s_sources.size(); ++i)
            threads.push_back(std::async(std::launch::async, &RingOfWaits::openOwn, i));
        std::vector<std::string> results;
        for (std::future<std::string>& thread : threads)
            results.push_back(watched(thread));
        return results;
    }

private:
    static std::string openOwn(std::size_t me)
    {
        t_me = me;
        t_isWaiting = false;
        t_steps.clear();
        SetTimer(nullptr, 0, 10, &act);
        const DWORD began = fastClock();
        const std::string failure = failureOfOpen(*s_sources[me]);
        const bool isInTime = fastClock() - began <= kDiscWaitMs + kPassMs;
        return failure + " /" + t_steps + (isInTime ? "" : " / late");
    }

    static void CALLBACK act(HWND, UINT, UINT_PTR timer, DWORD)
    {
        // The timer ticks only while its thread waits.
        if (!std::exchange(t_isWaiting, true))
            ++s_waiting;
        if (s_waiting < s_sources.size() || !KillTimer(nullptr, timer))
            return;
        if (++s_acting == s_sources.size())
            s_beforeTheLastSteps();
        for (const auto [operation, whose] : s_steps) {
            IAudioSource& source = *s_sources[whose == Whose::own ? t_me : (t_me + 1) % s_sources.size()];
            try {
                if (operation == 'c')
                    t_steps += (source.close(), " c");
                else
                    t_steps += " " + failureOfOpen(source);
            } catch (...) {
                t_steps += " exception";
            }
        }
    }

    static inline std::vector<Step> s_steps;
    static inline std::function<void()> s_beforeTheLastSteps;
    static inline std::vector<P<IAudioSource>> s_sources;
    static inline std::atomic<std::size_t> s_waiting = 0;
    static inline std::atomic<std::size_t> s_acting = 0;
    static inline thread_local std::size_t t_me = 0;
    static inline thread_local bool t_isWaiting = false;
    static inline thread_local std::string t_steps;
};

TEST(HostThreads, EveryOpenEndsInTimeWhateverTheTimersOfTheOtherWaitingThreadsDo)
{
    using enum RingOfWaits::Whose;
    const std::string noDisc = kNoDisc;
    const std::string nested = "CZORVSource::open() - called while the source waits for its disc";
    const struct {
        int threads;
        std::vector<RingOfWaits::Step> steps;
        std::string result;
    } cases[] = {
        {2, {{'o', next}}, noDisc + " / " + noDisc},
        {2, {{'c', next}, {'o', next}}, noDisc + " / c " + noDisc},
        {2, {{'c', next}}, noDisc + " / c"},
        {2, {{'c', own}, {'o', own}}, noDisc + " / c " + nested},
        {2, {{'c', next}, {'o', own}, {'o', next}}, noDisc + " / c " + nested + " " + noDisc},
        {3, {{'o', next}}, noDisc + " / " + noDisc},
        {3, {{'c', next}, {'o', next}}, noDisc + " / c " + noDisc},
    };
    const StandInDrives drives(L"P:|Q:|S:");
    const LoadedPlugin loaded;
    ModuleImage(loaded.library.get()).replaceImport("GetTickCount", fastClock);
    for (const auto& [threads, steps, result] : cases) {
        SCOPED_TRACE(testing::Message() << threads << " threads, " << steps.size() << " steps: " << result);
        const RingOfWaits ring(loaded, threads, steps);
        EXPECT_EQ(ring.run(), std::vector<std::string>(threads, result));
    }
}

TEST(HostThreads, EachOpenFindsItsDiscThatArrivesWhileTheTimersOfTheWaitingThreadsOpenTheOthersSources)
{
    using enum RingOfWaits::Whose;
    const DiscImage disc{{{.sectors = 10}}};
    const StandInDrives drives(L"P:|Q:|S:");
    const LoadedPlugin loaded;
    ModuleImage(loaded.library.get()).replaceImport("GetTickCount", fastClock);
    const auto insertDiscs = [&] {
        for (const wchar_t* drive : {L"P:", L"Q:", L"S:"})
            ZORV_StandInInsert(drive, disc.items().c_str());
    };
    for (const std::vector<RingOfWaits::Step>& steps :
         {std::vector<RingOfWaits::Step>{{'o', next}}, std::vector<RingOfWaits::Step>{{'c', next}, {'o', next}}}) {
        for (const wchar_t* drive : {L"P:", L"Q:", L"S:"})
            ZORV_StandInEject(drive);
        const RingOfWaits ring(loaded, 2, steps, insertDiscs);
        // An open within a thread's own wait looks once, whatever it finds, and the waits go on to find their discs.
        for (const std::string& result : ring.run())
            EXPECT_TRUE(result.starts_with(std::string(kNothingThrown) + " /")) << result;
    }
}

TEST(HostThreads, AnOpenThatJoinsAnotherThreadsSlowAttemptEndsAtItsOwnLimitAndOneLook)
{
    const StandInDrives drives{L"Q:"};
    const LoadedPlugin loaded;
    ModuleImage(loaded.library.get()).replaceImport("GetTickCount", fastClock);
    const P<IAudioSource> source = loaded.createSource("file:///Q:/Track01.cda");
    std::future<std::string> first = std::async(std::launch::async, [&] { return failureOfOpen(*source); });
    awaitCall("ZORV_DriveCheckDisc");
    // From the next look on, each look into the drive takes 1.5 s, 24 s on the plug-in's clock: more than a wait.
    ZORV_StandInDelay("ZORV_DriveCheckDisc", 1'500);
    awaitCall("ZORV_DriveCheckDisc", countCalls("ZORV_DriveCheckDisc"));

    const DWORD began = fastClock();
    EXPECT_EQ(failureOfOpen(*source), kNoDisc);
    EXPECT_GE(fastClock() - began, kDiscWaitMs);
    EXPECT_LE(fastClock() - began, kDiscWaitMs + kLookMs + kPassMs);
    EXPECT_EQ(watched(first), kNoDisc);
    ZORV_StandInDelay("ZORV_DriveCheckDisc", 0);
}

TEST_F(HostThread, AnOpenThatGoesOnAfterTheAttemptItJoinedFoundNoDiscKeepsACloseThatCameMeanwhile)
{
    ModuleImage(library.get()).replaceImport("GetTickCount", fastClock);
    const P<IAudioSource> source = createSource("file:///Q:/Track01.cda");
    const DWORD began = fastClock();
    std::future<std::string> first = std::async(std::launch::async, [&] { return failureOfOpen(*source); });
    // So that the second open's own wait is far from over when the first one's ends.
    while (fastClock() - began < kDiscWaitMs / 2)
        Sleep(1);
    static win32::KernelHandle joined;
    joined = win32::KernelHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::future<std::string> second = std::async(std::launch::async, [&] {
        // The timer ticks only once the open waits, with the first one's attempt.
        const TIMERPROC tell = [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
            KillTimer(nullptr, timer);
            SetEvent(joined.get());
        };
        SetTimer(nullptr, 0, 10, tell);
        return failureOfOpen(*source);
    });
    ASSERT_EQ(WaitForSingleObject(joined.get(), 5'000), WAIT_OBJECT_0);

    source->close();
    EXPECT_EQ(watched(first), kNoDisc);
    ZORV_StandInInsert(L"Q:", disc.items().c_str());
    EXPECT_EQ(watched(second), kNothingThrown) << "the second open waits its own time";
    EXPECT_FALSE(source->isOpen()) << "the close came after both opens";
    const std::vector<std::string> log = host->takeLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "2: CZORVSource: file:///Q:/Track01.cda opened");
    EXPECT_EQ(log.back(), "2: CZORVSource: file:///Q:/Track01.cda closed");
}

TEST(HostThreads, AHostTimerThatOpensASourceAtEveryTickOfAWaitStartsNoWaitWithinTheOpen)
{
    const StandInDrives drives(L"P:|Q:");
    const LoadedPlugin loaded;
    ModuleImage(loaded.library.get()).replaceImport("GetTickCount", fastClock);
    static const LoadedPlugin* plugin;
    static int depth;
    static int deepest;
    static int opens;
    plugin = &loaded;
    depth = deepest = opens = 0;

    // Each open within the wait that handled messages would let the timer open one more, deeper on the stack.
    const TIMERPROC openAnother = [](HWND, UINT, UINT_PTR, DWORD) CALLBACK {
        deepest = std::max(deepest, ++depth);
        ++opens;
        failureOfOpen(*plugin->createSource("file:///P:/Track01.cda"));
        --depth;
    };
    const UINT_PTR timer = SetTimer(nullptr, 0, 1, openAnother);
    EXPECT_EQ(failureOfOpen(*loaded.createSource("file:///Q:/Track01.cda")), kNoDisc);
    KillTimer(nullptr, timer);
    EXPECT_GT(opens, 10);
    EXPECT_EQ(deepest, 1);
}

TEST(HostThreads, AWaitWithinAnotherOnTheSameThreadEndsWithIt)
{
    const StandInDrives drives(L"P:|Q:");
    const LoadedPlugin loaded;
    ModuleImage(loaded.library.get()).replaceImport("GetTickCount", fastClock);
    static P<IAudioSource> inner;
    static std::string innerFailure;
    static DWORD began;
    inner = loaded.createSource("file:///P:/Track01.cda");
    innerFailure.clear();

    // Halfway through the outer wait, a host's timer opens a source of another empty drive.
    const TIMERPROC openInner = [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        if (fastClock() - began >= 7'500 && KillTimer(nullptr, timer))
            innerFailure = failureOfOpen(*inner);
    };
    SetTimer(nullptr, 0, 10, openInner);
    began = fastClock();
    EXPECT_EQ(failureOfOpen(*loaded.createSource("file:///Q:/Track01.cda")), kNoDisc);
    EXPECT_LE(fastClock() - began, kDiscWaitMs + kPassMs);
    EXPECT_EQ(innerFailure, kNoDisc);
    inner.reset();
}

/// A clock for the plug-in that stands still until a test moves it.
std::atomic<DWORD> g_standingTime = 0;

DWORD WINAPI standingClock()
{
    return g_standingTime;
}

TEST(HostThreads, AnOpenWithinAWaitThatIsAboutToGiveUpStillFindsADiscThatIsThere)
{
    const DiscImage disc{{{.sectors = 10}}};
    const StandInDrives drives{L"Q:|R:*" + disc.items()};
    const LoadedPlugin loaded;
    ModuleImage(loaded.library.get()).replaceImport("GetTickCount", standingClock);
    static P<IAudioSource> inner;
    static std::string innerFailure;
    inner = loaded.createSource("file:///R:/Track01.cda");
    const TIMERPROC openInner = [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        if (countCalls("ZORV_DriveCheckDisc") > 0 && KillTimer(nullptr, timer)) {
            g_standingTime += kDiscWaitMs + 1;
            innerFailure = failureOfOpen(*inner);
        }
    };
    SetTimer(nullptr, 0, 10, openInner);
    EXPECT_EQ(failureOfOpen(*loaded.createSource("file:///Q:/Track01.cda")), kNoDisc);
    EXPECT_EQ(innerFailure, "(nothing was thrown)");
    EXPECT_TRUE(inner->isOpen());
    inner.reset();
}

TEST_F(HostThread, AnOpenFromWithinTheSameSourcesWaitFailsRatherThanHanging)
{
    static IAudioSource* waiting;
    static std::string nestedFailure;
    const P<IAudioSource> source = createSource("file:///Q:/Track01.cda");
    waiting = source.get();
    const TIMERPROC openAgain = [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        if (countCalls("ZORV_DriveCheckDisc") > 0 && KillTimer(nullptr, timer)) {
            nestedFailure = failureOfOpen(*waiting);
            ZORV_StandInInsert(L"Q:", L"blank");
        }
    };
    SetTimer(nullptr, 0, 10, openAgain);
    EXPECT_THROW(source->open(), CLUMOError) << "a blank disc has no track";
    EXPECT_EQ(nestedFailure, "CZORVSource::open() - called while the source waits for its disc");
}

/// A hidden window of a class of its own.
HWND createWindow(const wchar_t* className, WNDPROC procedure)
{
    WNDCLASSW description{};
    description.lpfnWndProc = procedure;
    description.lpszClassName = className;
    RegisterClassW(&description);
    return CreateWindowExW(0, className, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}

/// A host's window, which runs a function for each WM_APP message.
class HostWindow {
public:
    explicit HostWindow(std::function<void()> onApp)
        : m_onApp(std::move(onApp))
    {
        m_handle = createWindow(L"test.Host", &procedure);
        SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_onApp));
    }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    ~HostWindow() { DestroyWindow(m_handle); }

    HWND handle() const { return m_handle; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        const auto* onApp = reinterpret_cast<const std::function<void()>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message != WM_APP || !onApp)
            return DefWindowProcW(window, message, wParam, lParam);
        (*onApp)();
        return 0;
    }

    std::function<void()> m_onApp;
    HWND m_handle = nullptr;
};

TEST_F(HostThread, ASecondOpenThatSharesTheWaitAnswersWhatTheWaitingThreadSendsIt)
{
    ModuleImage(library.get()).replaceImport("GetTickCount", fastClock);
    const P<IAudioSource> source = createSource("file:///Q:/Track01.cda");
    int sentToThisThread = 0;
    const HostWindow window([&] { ++sentToThisThread; });
    static HWND target;
    static std::atomic<bool> isSharing;
    target = window.handle();
    isSharing = false;

    // A host's timer on the waiting thread tells this thread's window, as a worker tells its host's main window.
    std::future<std::string> waiting = std::async(std::launch::async, [&] {
        const TIMERPROC tell = [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
            if (isSharing && KillTimer(nullptr, timer))
                SendMessageW(target, WM_APP, 0, 0);
        };
        SetTimer(nullptr, 0, 10, tell);
        return failureOfOpen(*source);
    });
    awaitCall("ZORV_DriveCheckDisc");
    isSharing = true;
    EXPECT_EQ(failureOfOpen(*source), kNoDisc);
    ASSERT_EQ(waiting.wait_for(20s), std::future_status::ready);
    EXPECT_EQ(waiting.get(), kNoDisc);
    EXPECT_EQ(sentToThisThread, 1);
}

/// A window that answers each of its messages with another, once its timer has started it.
class SelfPostingWindow {
public:
    SelfPostingWindow()
    {
        m_handle = createWindow(L"test.SelfPosting", &procedure);
        s_posts = 0;
        s_isPosting = true;
        SetTimer(m_handle, 1, 100, nullptr);
    }
    SelfPostingWindow(const SelfPostingWindow&) = delete;
    SelfPostingWindow& operator=(const SelfPostingWindow&) = delete;

    ~SelfPostingWindow()
    {
        s_isPosting = false;
        DestroyWindow(m_handle);
        win32::pumpLikeAHost();
    }

    static int posts() { return s_posts; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_TIMER)
            KillTimer(window, 1);
        if ((message == WM_TIMER || message == WM_APP) && s_isPosting) {
            ++s_posts;
            PostMessageW(window, WM_APP, 0, 0);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static inline int s_posts = 0;
    static inline bool s_isPosting = false;
    HWND m_handle = nullptr;
};

TEST_F(HostThread, AWindowThatKeepsPostingToItselfDoesNotKeepTheWaitPastItsLimit)
{
    ModuleImage(library.get()).replaceImport("GetTickCount", fastClock);
    readToEnd(*openTrack(3));
    const SelfPostingWindow window;

    // Each look into the drive outlasts a tick of both timers, so that a tick of the plug-in may find the window's.
    ZORV_StandInDelay("ZORV_DriveCheckDisc", 150);
    EXPECT_EQ(failureOfOpen(*createSource("file:///Q:/Track01.cda")), kNoDisc);
    EXPECT_GT(SelfPostingWindow::posts(), 1);
}

/// A host's window that, dispatched by a tick of the plug-in, takes every message that waits, as a dialog's own loop
/// would, the tick's end mark among them, and then keeps posting to itself for a while.
class DialogLikeWindow {
public:
    DialogLikeWindow()
    {
        m_handle = createWindow(L"test.DialogLike", &procedure);
        s_wasStartedByATick = false;
        s_postsElsewhere = 0;
    }
    DialogLikeWindow(const DialogLikeWindow&) = delete;
    DialogLikeWindow& operator=(const DialogLikeWindow&) = delete;
    ~DialogLikeWindow() { DestroyWindow(m_handle); }

    /// Dispatches the plug-in's next tick with a message for this window waiting, then what the window posts after
    /// the tick until it stops.
    void dispatchTick() const
    {
        const std::vector<HWND> plugins = windowsOf();
        MSG message;
        for (;;) {
            if (!PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE))
                WaitMessage();
            else if (std::ranges::find(plugins, message.hwnd) != plugins.end())
                break;
            else
                DispatchMessageW(&message);
        }
        // The tick takes what was posted before it began, by its clock, which under Wine may lag behind the queue's.
        PostMessageW(m_handle, WM_APP, 0, 0);
        MSG posted;
        PeekMessageW(&posted, m_handle, WM_APP, WM_APP, PM_NOREMOVE);
        while (static_cast<LONG>(GetTickCount() - posted.time) <= 0)
            Sleep(1);
        s_isInTick = true;
        DispatchMessageW(&message);
        s_isInTick = false;
        while (PeekMessageW(&message, m_handle, 0, 0, PM_REMOVE) && message.message != WM_APP + 2)
            DispatchMessageW(&message);
    }

    static bool wasStartedByATick() { return s_wasStartedByATick; }
    static int postsElsewhere() { return s_postsElsewhere; }

private:
    static constexpr DWORD kPostingMs = 200;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_APP) {
            s_wasStartedByATick = s_isInTick;
            for (MSG waiting; PeekMessageW(&waiting, nullptr, 0, 0, PM_REMOVE);)
                DispatchMessageW(&waiting);
            s_postingEnds = GetTickCount() + kPostingMs;
            PostMessageW(window, WM_APP + 1, 0, 0);
            return 0;
        }
        if (message == WM_APP + 1) {
            if (!s_isInTick)
                ++s_postsElsewhere;
            const bool isPosting = static_cast<LONG>(GetTickCount() - s_postingEnds) < 0;
            PostMessageW(window, isPosting ? WM_APP + 1 : WM_APP + 2, 0, 0);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static inline bool s_isInTick = false;
    static inline bool s_wasStartedByATick = false;
    static inline DWORD s_postingEnds = 0;
    static inline int s_postsElsewhere = 0;
    HWND m_handle = nullptr;
};

TEST_F(HostThread, ATickLeavesWhatWasPostedAfterItBeganAlsoWhenALoopOfTheHostTookItsEndMark)
{
    // On the clock of messages, which the tick compares with its own.
    readToEnd(*openTrack(3));
    const DialogLikeWindow window;
    window.dispatchTick();
    EXPECT_TRUE(DialogLikeWindow::wasStartedByATick());
    EXPECT_GT(DialogLikeWindow::postsElsewhere(), 0) << "the tick took all that the window posted";
}

/// A host thread that opens the first track of drive R, so that the plug-in's windows are its own, and then sends
/// them the arrival of drive R's volume and handles messages until it is told to quit.
class ArrivingHost {
public:
    explicit ArrivingHost(const LoadedPlugin& loaded)
    {
        m_thread = std::thread([&] {
            readToEnd(*loaded.openTrack(1));
            m_opened.set_value(GetCurrentThreadId());
            m_go.get_future().wait();
            win32::broadcastVolumes(DBT_DEVICEARRIVAL, "R");
            HostLoop().runUntil();
        });
        m_id = m_opened.get_future().get();
    }
    ArrivingHost(const ArrivingHost&) = delete;
    ArrivingHost& operator=(const ArrivingHost&) = delete;

    ~ArrivingHost()
    {
        PostThreadMessageW(m_id, WM_QUIT, 0, 0);
        m_thread.join();
    }

    void sendArrival() { m_go.set_value(); }

private:
    std::promise<DWORD> m_opened;
    std::promise<void> m_go;
    std::thread m_thread;
    DWORD m_id = 0;
};

TEST(Unloading, WhileAnotherThreadChecksASlowDiscThatFailsNeitherCrashesNorHangsNorLeavesAHandle)
{
    const DiscImage disc{{{.sectors = 10}}};
    const StandInDrives drives{L"R:*" + disc.items()};
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::optional<LoadedPlugin> loaded(std::in_place);
        ModuleImage(loaded->library.get()).replaceImport("GetTickCount", fastClock);
        ArrivingHost host(*loaded);

        const int calls = countCalls("ZORV_DriveOpenDisc");
        ZORV_StandInDelay("ZORV_DriveOpenDisc", 100);
        ZORV_StandInFail("ZORV_DriveOpenDisc", 0, ZORV_STANDIN_ALWAYS);
        host.sendArrival();
        awaitCall("ZORV_DriveOpenDisc", calls);
        loaded.reset();

        ZORV_StandInDelay("ZORV_DriveOpenDisc", 0);
        ZORV_StandInFail("ZORV_DriveOpenDisc", 0, 0);
    }
}

TEST(Unloading, WhileAnotherThreadFirstSeesADiscArriveNeitherHangsNorLeavesAHandle)
{
    const DiscImage disc{{{.sectors = 10}}};
    const StandInDrives drives{L"R:"};
    std::optional<LoadedPlugin> loaded(std::in_place);
    ModuleImage(loaded->library.get()).replaceImport("GetTickCount", fastClock);
    std::promise<DWORD> waited;
    std::promise<void> go;

    // Its open of the empty drive makes the plug-in's windows its own, and opens no disc.
    std::thread host([&] {
        EXPECT_EQ(failureOfOpen(*loaded->createSource("file:///R:/Track01.cda")), kNoDisc);
        waited.set_value(GetCurrentThreadId());
        go.get_future().wait();
        win32::broadcastVolumes(DBT_DEVICEARRIVAL, "R");
        HostLoop().runUntil();
    });
    const DWORD hostId = waited.get_future().get();
    ZORV_StandInInsert(L"R:", disc.items().c_str());
    const int calls = countCalls("ZORV_DriveCheckDisc");
    ZORV_StandInDelay("ZORV_DriveCheckDisc", 300);
    go.set_value();
    awaitCall("ZORV_DriveCheckDisc", calls);

    // Within its look into the drive, which sees the disc.
    std::future<void> unloading = std::async(std::launch::async, [&] { loaded.reset(); });
    ASSERT_EQ(unloading.wait_for(20s), std::future_status::ready) << "the unload waits for good";
    PostThreadMessageW(hostId, WM_QUIT, 0, 0);
    host.join();
}

} // namespace
} // namespace lumo2
