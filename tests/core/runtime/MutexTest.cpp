/*
 * Checks that nested CMutexLock scopes hold a mutex until the outermost ends, and that
 * CMutexUnlock opens it for a while.
 */
#include "core/runtime/Mutex.h"

#include <future>

#include <gtest/gtest.h>

namespace orlo {
namespace {

bool isFreeForOthers(const Mutex& mutex)
{
    constexpr std::uint32_t kIgnoredTimeoutMs = 3'600'000;
    const auto probe = [&] {
        // If tryLock waited for its timeout, a held mutex would stall the test for an hour.
        const bool taken = mutex->tryLock(kIgnoredTimeoutMs);
        if (taken)
            mutex->unlock();
        return taken;
    };
    // The probe needs another thread, since the mutex admits its owner again.
    return std::async(std::launch::async, probe).get();
}

TEST(Mutex, KeepsOthersOutUntilEveryScopeHasEnded)
{
    const Mutex mutex;
    {
        const CMutexLock outer(mutex);
        {
            const CMutexLock inner(mutex);
        }
        EXPECT_FALSE(isFreeForOthers(mutex));
        {
            const CMutexUnlock pause(mutex);
            EXPECT_TRUE(isFreeForOthers(mutex));
        }
        EXPECT_FALSE(isFreeForOthers(mutex));
    }
    EXPECT_TRUE(isFreeForOthers(mutex));
}

} // namespace
} // namespace orlo
