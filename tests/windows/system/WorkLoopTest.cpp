#include "core/errors/CParseError.h"
#include "tests/support/windows/MessageListener.h"
#include "tests/windows/system/Worker.h"
#include "windows/messaging/MessageQueue.h"
#include "windows/system/CSystem.h"

#include <algorithm>
#include <future>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

using namespace std::chrono_literals;

/// A function in each of the roles that the loop calls.
struct CCallback final : CObject, virtual IAction, virtual IWorkLoopListener {
    explicit CCallback(std::function<void()> code)
        : body(std::move(code))
    {
    }
    void run() override { body(); }
    void onIdle() override { body(); }

    std::function<void()> body;
};

struct CHook final : CObject, virtual IWin32SystemMessageHandler {
    explicit CHook(std::function<bool(const MSG&)> code)
        : body(std::move(code))
    {
    }
    bool preTranslateMessage(MSG& message) override { return body(message); }

    std::function<bool(const MSG&)> body;
};

/// Empties the queue up to a quit message.
std::optional<WPARAM> exitCodeOfAHostsLoop()
{
    while (const auto message = takePendingMessage()) {
        if (message->message == WM_QUIT)
            return message->wParam;
    }
    return std::nullopt;
}

class WorkLoop : public testing::Test {
protected:
    WorkLoop()
    {
        getSystem()->setUseWindowTimer(false); // Its ticks would take this thread's messages.
        window->addMessageListener(*listener);
    }

    ~WorkLoop() override
    {
        // What a test left in the queue reaches the window below, and must not call the test's own code any more.
        onMessage = [] {};
        window.reset();
        system.reset();
        pumpLikeAHost();
    }

    void postMessage() const { window->postMessage(WM_APP, 0, 0); }
    void queue(std::function<void()> action) const { system->queueAction(newObject<CCallback>(std::move(action))); }

    Delegate whenIdle(std::function<void()> handler) const
    {
        const Delegate delegate = Delegate::strong<&CCallback::run>(*newObject<CCallback>(std::move(handler)));
        system->getIdleHandlers().add(delegate);
        return delegate;
    }

    void addWorker(const char* name, std::function<void()> onWork = {})
    {
        const auto worker = newObject<CLoggingWorker>(log, name);
        worker->onWork = std::move(onWork);
        system->addStrongWorker(*worker);
    }

    /// Whether another thread gets the system's lock. The attempt is left waiting when it does not.
    bool isLockFree(std::chrono::milliseconds patience = 20s)
    {
        attempts.push_back(std::async(std::launch::async, [keep = system] { keep->getInterval(); }));
        return attempts.back().wait_for(patience) == std::future_status::ready;
    }

    std::string log;
    std::function<void()> onMessage = [this] { log += "m"; };
    const P<CAppMessageListener> listener = newObject<CAppMessageListener>([this] { onMessage(); });
    P<CMessageWindow> window = newObject<CMessageWindow>();
    P<CSystem> system = newObject<CSystem>();
    std::vector<std::future<void>> attempts;
};

TEST_F(WorkLoop, TicksInAHostsLoopThroughWorkersMessagesActionsAndIdleHandlers)
{
    addWorker("a", [&] { postMessage(); });
    addWorker("b");
    queue([&] {
        log += "1";
        queue([&] { log += "3"; });
    });
    queue([&] { log += "2"; });
    whenIdle([&] { log += "i"; });
    whenIdle([&] { log += "j"; });

    for (MSG message; !log.ends_with("j") && GetMessageW(&message, nullptr, 0, 0);)
        DispatchMessageW(&message);
    EXPECT_EQ(log,
              "+a+b"
              "ba"
              "m"
              "123"
              "ij");
}

TEST_F(WorkLoop, CallsIdleHandlersOnlyAfterATickThatHandledSomething)
{
    Delegate second;
    whenIdle([&] {
        log += "i";
        system->getIdleHandlers().remove(second);
    });
    second = whenIdle([&] { log += "j"; });

    system->work();
    EXPECT_EQ(log, "");
    postMessage();
    postMessage();
    system->work();
    EXPECT_EQ(log, "mmi");
}

TEST_F(WorkLoop, DoesNotStartATickWithinATickThatOutlastsTheTimer)
{
    addWorker("w", [] { MsgWaitForMultipleObjectsEx(0, nullptr, 20'000, QS_TIMER, MWMO_INPUTAVAILABLE); });
    queue([&] { log += "1"; });
    system->work();
    EXPECT_EQ(log, "+ww1");
}

TEST_F(WorkLoop, LetsGoOfItsLockWheneverItCallsOut)
{
    // Each look at the lock takes a thread, and on a busy machine a tick of the timer would come between them.
    system->setUseWindowTimer(false);
    const auto expectFree = [&] { log += isLockFree() ? "f" : "L"; };
    addWorker("", expectFree);
    onMessage = expectFree;
    postMessage();
    queue(expectFree);
    whenIdle(expectFree);
    system->work();

    postMessage();
    postMessage();
    EXPECT_TRUE(system->processPendingMessage());
    system->processNextMessage();
    EXPECT_FALSE(system->processPendingMessage());
    system->addStrongWorkLoopListener(*newObject<CCallback>([&] {
        expectFree();
        system->quit();
    }));
    system->run();
    EXPECT_EQ(log,
              "+"
              "ffff"
              "ff"
              "ff");
}

TEST_F(WorkLoop, ThrowsOutOfEveryPumpWithItsLockBalanced)
{
    const auto fail = [] { throw CParseError(L"failed"); };
    const auto pollForever = [&] {
        while (true)
            system->processPendingMessage();
    };

    onMessage = fail;
    postMessage();
    EXPECT_THROW(system->processNextMessage(), CParseError);
    queue(fail);
    EXPECT_THROW(pollForever(), CParseError);
    addWorker("w", fail);
    EXPECT_THROW(system->run(), CParseError);
    EXPECT_TRUE(isLockFree());
}

TEST_F(WorkLoop, RunsAnActionFromAnotherThreadAndQuitsFromThere)
{
    std::promise<DWORD> ranOn;
    auto other = std::async(std::launch::async, [&] {
        queue([&] { ranOn.set_value(GetCurrentThreadId()); });
        const DWORD id = ranOn.get_future().get();
        system->quit();
        return id;
    });
    system->run();
    EXPECT_EQ(other.get(), GetCurrentThreadId());
    EXPECT_TRUE(system->isQuitting());
}

TEST_F(WorkLoop, WaitsForAMessageWithoutItsLock)
{
    system->setUseWindowTimer(false);
    bool wasFree = false;
    const auto other = std::async(std::launch::async, [&] {
        SendMessageW(window->getHandle(), WM_NULL, 0, 0); // Answered from within the wait, which it does not end.
        wasFree = isLockFree();
        postMessage();
    });
    system->processNextMessage();
    EXPECT_TRUE(wasFree);
}

TEST_F(WorkLoop, GoesIdleOnceForEachMessageRatherThanSpinning)
{
    int idles = 0;
    whenIdle([&] { log += "i"; });
    system->addStrongWorkLoopListener(*newObject<CCallback>([&] {
        log += "l";
        if (++idles == 3)
            system->quit();
    }));
    addWorker("w");
    system->run();

    // On a busy machine one tick may follow straight on another.
    log.erase(std::unique(log.begin(), log.end()), log.end());
    EXPECT_EQ(log,
              "+w"
              "ilw"
              "ilw"
              "il");
}

TEST_F(WorkLoop, AsksHooksLastFirstUntilOneConsumesTheMessage)
{
    const auto first = newObject<CHook>([&](const MSG&) { return log += "a", false; });
    const auto second = newObject<CHook>([&](const MSG& message) { return log += "b", message.wParam == 1; });
    system->setUseWindowTimer(false);
    system->addMessageHandler(*first);
    system->addMessageHandler(*second);
    window->postMessage(WM_APP, 1, 0);
    postMessage();
    system->work();
    EXPECT_EQ(log,
              "b"
              "bam");
}

TEST_F(WorkLoop, EndsOnTheThreadsQuitMessage)
{
    PostQuitMessage(0);
    system->run();
    EXPECT_TRUE(system->isQuitting());
}

TEST_F(WorkLoop, UsesUpAQuitMessageThatATickFindsWithinRun)
{
    addWorker("w", [] { PostQuitMessage(0); });
    system->run();
    EXPECT_EQ(exitCodeOfAHostsLoop(), std::nullopt);
}

TEST_F(WorkLoop, LeavesTheQuitMessageForAHostsLoop)
{
    PostQuitMessage(7);
    system->work();
    system->processNextMessage();
    EXPECT_TRUE(system->isQuitting());
    for (int pass = 0; system->processPendingMessage(); ++pass)
        ASSERT_LT(pass, 10) << "whoever polls until the queue is empty would never stop";
    EXPECT_EQ(exitCodeOfAHostsLoop(), 7u);
}

/// The messages that a host's loop receives, until its quit message: "T1 T2 Q".
std::string threadMessagesOfAHostsLoop()
{
    std::string received;
    for (MSG message; GetMessageW(&message, nullptr, 0, 0);) {
        if (!message.hwnd)
            received += "T" + std::to_string(message.wParam) + " ";
    }
    return received + "Q";
}

TEST_F(WorkLoop, LeavesEveryThreadMessageInItsOrderForTheHostsLoop)
{
    const auto postToThread = [](WPARAM number) { PostThreadMessageW(GetCurrentThreadId(), WM_APP, number, 0); };
    const auto hostTakesOne = [] {
        MSG message;
        return PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && !message.hwnd;
    };
    whenIdle([&] { log += "i"; });
    postToThread(1);
    postMessage();
    postToThread(2);
    postMessage();

    EXPECT_FALSE(system->processPendingMessage());
    system->work();
    system->processNextMessage();
    EXPECT_EQ(log, "") << "a message for the host's loop comes first";
    ASSERT_TRUE(hostTakesOne());

    EXPECT_TRUE(system->processPendingMessage());
    system->work();
    EXPECT_EQ(log, "m");
    ASSERT_TRUE(hostTakesOne());

    system->processNextMessage();
    postMessage();
    postToThread(3);
    postMessage();
    system->work();
    EXPECT_EQ(log, "mmmi");
    PostQuitMessage(0);
    EXPECT_EQ(threadMessagesOfAHostsLoop(), "T3 Q");
}

class Drain : public WorkLoop, public testing::WithParamInterface<bool> {};

TEST_P(Drain, HandlesOnlyTheMessagesThatWereWaitingWhenItBegan)
{
    system->setUseWindowTimer(GetParam());
    onMessage = [&] {
        log += "m";
        postMessage();
    };
    postMessage();
    postMessage();
    system->work();
    EXPECT_EQ(log, "mm");
    system->work();
    EXPECT_EQ(log, "mmmm");
}

TEST_P(Drain, EndsAlsoWhenALoopWithinItHasTakenItsMark)
{
    system->setUseWindowTimer(GetParam());
    constexpr int kPatience = 100'000;
    int handled = 0;
    onMessage = [&] {
        // A window that keeps posting to itself, and whose first message opens a dialog. The dialog's loop takes what
        // comes, the tick's mark included, until it is closed.
        if (++handled < kPatience)
            postMessage();
        if (handled == 1) {
            for (auto message = takePendingMessage(); message; message = takePendingMessage()) {
                dispatchMessage(*message);
                if (message->message == WM_SYSTEM_WAKEUP)
                    break;
            }
        }
    };
    postMessage();
    system->work();
    EXPECT_LT(handled, kPatience);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutItsWindow, Drain, testing::Bool());

TEST_F(WorkLoop, CanReplaceItsTimerFromWithinATick)
{
    queue([&] {
        system->setUseWindowTimer(true);
        addWorker("w", [&] { system->quit(); });
    });
    system->run();
    EXPECT_EQ(log, "+ww");
}

TEST_F(WorkLoop, DismissesItsWorkersFrontToBackWhenDestroyed)
{
    addWorker("a");
    addWorker("b");
    system.reset();
    EXPECT_EQ(log, "+a+b-a-b");
}

TEST(WorkLoopTimer, HasADefaultAndALowerLimit)
{
    EXPECT_EQ(timerIntervalFor(0), 100);
    EXPECT_EQ(timerIntervalFor(5), 20);
    EXPECT_EQ(timerIntervalFor(50), 50);
}

} // namespace
} // namespace orlo::win32
