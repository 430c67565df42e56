#include "core/errors/CInvalidArgError.h"
#include "tests/support/windows/MessageListener.h"
#include "windows/messaging/CWindowTimer.h"
#include "windows/messaging/MessageQueue.h"

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

constexpr int kNeverMs = 3'600'000;

struct CTickCounter : CObject, CWindowTimer::ITimerListener {
    void onTimer(CWindowTimer&) override { ++ticks; }

    int ticks = 0;
};

struct CThrowingListener : CObject, CWindowTimer::ITimerListener {
    void onTimer(CWindowTimer&) override { throw CInvalidArgError(L"tick"); }
};

class WindowTimer : public testing::Test {
protected:
    WindowTimer()
    {
        timer->addTimerListener(*counter);
        timer->start();
    }

    void postTick(WPARAM id = CWindowTimer::TIMER_ID) const { timer->postMessage(WM_TIMER, id, 0); }

    const P<CTickCounter> counter = newObject<CTickCounter>();
    const P<CWindowTimer> timer = newObject<CWindowTimer>(nullptr, kNeverMs);
};

TEST_F(WindowTimer, TakesANewIntervalWhileRunningButNoNegativeOne)
{
    timer->setInterval(10);
    EXPECT_THROW(timer->setInterval(-1), CInvalidArgError);
    EXPECT_EQ(timer->getInterval(), 10);

    for (MSG message; counter->ticks < 2 && GetMessageW(&message, nullptr, 0, 0);)
        DispatchMessageW(&message);
    EXPECT_EQ(counter->ticks, 2);
}

TEST_F(WindowTimer, CollapsesPiledUpTicksAndIgnoresOtherTimers)
{
    postTick(CWindowTimer::TIMER_ID + 1);
    pumpLikeAHost();
    EXPECT_EQ(counter->ticks, 0);

    for (int i = 0; i < 10; ++i)
        postTick();
    pumpLikeAHost();
    EXPECT_EQ(counter->ticks, 1);
}

TEST_F(WindowTimer, TicksForEveryListenerAndThenThrowsWhatOneThrew)
{
    const auto thrower = newObject<CThrowingListener>();
    timer->addTimerListener(*thrower);
    postTick();
    EXPECT_THROW(
        {
            while (const auto message = takePendingMessage())
                dispatchMessage(*message);
        },
        CInvalidArgError);
    EXPECT_EQ(counter->ticks, 1);
    timer->removeTimerListener(*thrower);
}

TEST_F(WindowTimer, DropsQueuedTicksWhenStoppedButNotTheThreadsQuitMessage)
{
    postTick();
    PostQuitMessage(7);
    timer->stop();

    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 7u);

    postTick();
    pumpLikeAHost();
    EXPECT_EQ(counter->ticks, 0);
}

} // namespace
} // namespace orlo::win32
