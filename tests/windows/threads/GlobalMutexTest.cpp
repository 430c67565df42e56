#include "core/errors/CException.h"
#include "core/runtime/IMutexFactory.h"
#include "core/runtime/Mutex.h"
#include "tests/support/Errors.h"
#include "windows/support/Handles.h"

#include <thread>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

P<IMutex> named(const String& name)
{
    return getMutexFactory()->createGlobalMutex(name);
}

TEST(GlobalMutex, ExcludesWhoeverOpensTheSameName)
{
    const CMutexLock lock(named("orlo.test.held").get());
    std::jthread([] {
        EXPECT_FALSE(named("orlo.test.held")->tryLock(20));
        EXPECT_TRUE(named("orlo.test.other")->tryLock(20));
    });
}

TEST(GlobalMutex, IsTakenOverFromAThreadThatEndedWithIt)
{
    const P<IMutex> mutex = named("orlo.test.abandoned");
    std::jthread([&] { mutex->lock(); });
    mutex->lock();
    std::jthread([&] { EXPECT_FALSE(mutex->tryLock(0)); });
    mutex->unlock();
    std::jthread([&] { EXPECT_TRUE(mutex->tryLock(0)); });
}

TEST(GlobalMutex, ReportsANameThatTheSystemRefuses)
{
    const KernelHandle event(CreateEventW(nullptr, FALSE, FALSE, L"orlo.test.event"));
    EXPECT_EQ(descriptionOf<CException>([] { named("orlo.test.event"); }),
              "Error createing global mutex orlo.test.event");
}

} // namespace
} // namespace orlo::win32
