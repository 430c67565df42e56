#include "core/errors/CError.h"
#include "core/runtime/CThreadLocalStorage.h"
#include "tests/support/Errors.h"
#include "windows/support/Handles.h"
#include "windows/threads/Delegate.h"
#include "windows/threads/ISignalFactory.h"
#include "windows/threads/IThread.h"
#include "windows/threads/IThreadManager.h"

#include <functional>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

constexpr int kPatienceMs = 20'000;

struct CTask : CObject {
    explicit CTask(std::function<void()> code)
        : body(std::move(code))
    {
    }
    void run() { body(); }

    std::function<void()> body;
};

struct CSetsWhenDestroyed : CObject {
    explicit CSetsWhenDestroyed(P<ISignal> toSet)
        : signal(std::move(toSet))
    {
    }
    ~CSetsWhenDestroyed() override { signal->set(); }

    P<ISignal> signal;
};

P<IThread> start(std::function<void()> body)
{
    return getThreadManager()->createThread(Delegate::strong<&CTask::run>(*newObject<CTask>(std::move(body))));
}

TEST(Signal, StaysSetUntilItIsReset)
{
    const P<ISignal> signal = getSignalFactory()->createSignal();
    EXPECT_FALSE(signal->wait(1));
    signal->set();
    EXPECT_TRUE(signal->wait(ISignal::kForever));
    EXPECT_TRUE(signal->isSet());
    signal->reset();
    EXPECT_FALSE(signal->isSet());
}

TEST(Thread, RunsItsTargetAndCanBeJoinedWithATimeLimit)
{
    const P<ISignal> go = getSignalFactory()->createSignal();
    std::uint64_t id = 0;
    bool isMain = true;
    const P<IThread> thread = start([&] {
        go->wait(ISignal::kForever);
        id = getThreadManager()->getCurrentThreadId();
        isMain = getThreadManager()->isMainThread();
    });

    EXPECT_EQ(descriptionOf<CError>([&] { thread->join(10); }), L"timeout for thread join reached");
    go->set();
    thread->join(0);
    EXPECT_EQ(id, thread->getThreadId());
    EXPECT_NE(id, GetCurrentThreadId());
    EXPECT_FALSE(isMain);
    EXPECT_TRUE(getThreadManager()->isMainThread());
}

TEST(Thread, HoldsItsTargetToTheEndWhenNobodyHoldsIt)
{
    const P<ISignal> go = getSignalFactory()->createSignal();
    const P<ISignal> released = getSignalFactory()->createSignal();
    start([go, witness = newObject<CSetsWhenDestroyed>(released)] { go->wait(ISignal::kForever); });

    EXPECT_FALSE(released->isSet());
    go->set();
    EXPECT_TRUE(released->wait(kPatienceMs));
}

TEST(Thread, EmptiesItsLocalStorageBeforeItIsDone)
{
    const P<IThreadLocalStorage> slot = newObject<CThreadLocalStorage>();
    const P<ISignal> released = getSignalFactory()->createSignal();
    start([&] { slot->setObject(newObject<CSetsWhenDestroyed>(released).get()); })->join(kPatienceMs);
    EXPECT_TRUE(released->isSet());
}

TEST(Thread, TakesEveryPriorityAndNormalForAnyOtherValue)
{
    const P<ISignal> go = getSignalFactory()->createSignal();
    const P<IThread> thread = start([go] { go->wait(ISignal::kForever); });
    const KernelHandle handle(OpenThread(THREAD_QUERY_INFORMATION, FALSE, static_cast<DWORD>(thread->getThreadId())));

    const std::pair<int, int> cases[] = {{0, -15}, {-1, 0}, {1, -2}, {2, -1}, {3, 0}, {4, 1}, {5, 2}, {6, 15}, {9, 0}};
    for (const auto& [level, expected] : cases) {
        thread->setPriority(static_cast<ThreadPriority>(level));
        EXPECT_EQ(GetThreadPriority(handle.get()), expected) << level;
    }
    go->set();
    thread->join(kPatienceMs);
}

void CALLBACK setFlag(ULONG_PTR flag)
{
    *reinterpret_cast<bool*>(flag) = true;
}

TEST(ThreadManager, RunsQueuedCallsWhenYieldingButNotWhenSleeping)
{
    bool called = false;
    ASSERT_TRUE(QueueUserAPC(&setFlag, GetCurrentThread(), reinterpret_cast<ULONG_PTR>(&called)));
    getThreadManager()->sleep(1);
    EXPECT_FALSE(called);
    getThreadManager()->yield(false);
    EXPECT_TRUE(called);
}

} // namespace
} // namespace orlo::win32
