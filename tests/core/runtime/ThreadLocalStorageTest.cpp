/*
 * Checks the storage that keeps a value and an object per thread and slot. CThreadLocalStorage
 * stands for one slot, while CThreadLocalStorageManager hands out the slot numbers and can drop
 * all that a thread has stored. CWatched counts destructions, which shows when a stored object is
 * released.
 */
#include "core/platform/Threads.h"
#include "core/runtime/CThreadLocalStorage.h"

#include <thread>

#include <gtest/gtest.h>

namespace orlo {
namespace {

class CWatched final : public CObject {
public:
    explicit CWatched(int& deaths)
        : m_deaths(deaths)
    {
    }

    ~CWatched() override { ++m_deaths; }

private:
    int& m_deaths;
};

TEST(ThreadLocalStorage, KeepsThreadsAndSlotsApart)
{
    const auto first = newObject<CThreadLocalStorage>();
    first->setValue(1);
    const auto second = newObject<CThreadLocalStorage>();
    EXPECT_EQ(second->getValue(), 0U);
    second->setValue(2);

    // The second of these threads is likely to get the id of the first.
    for (int round = 0; round < 2; ++round) {
        // The temporary jthread is joined at the end of this statement, so the rounds run one
        // after the other. The second must not see the 4 left by the first, even under the same
        // id.
        std::jthread([&] {
            second->setValue(3);
            EXPECT_EQ(first->getValue(), 0U);
            EXPECT_EQ(first->getObject(), nullptr);
            first->setValue(4);
        });
    }
    EXPECT_EQ(first->getValue(), 1U);
    EXPECT_EQ(second->getValue(), 2U);
}

TEST(ThreadLocalStorage, ReusesNumbersOnlyFromTheTop)
{
    const auto manager = newObject<CThreadLocalStorageManager>();
    EXPECT_EQ(manager->allocateSlot(), 0);
    EXPECT_EQ(manager->allocateSlot(), 1);
    manager->setValue(0, 7);
    manager->freeSlot(0);
    EXPECT_EQ(manager->allocateSlot(), 2);
    manager->freeSlot(1);
    manager->freeSlot(2);
    // Slot 0 was freed while 1 was in use and stayed unused. With 1 and 2 free as well, numbering
    // starts again at 0, and the old 7 is gone.
    EXPECT_EQ(manager->allocateSlot(), 0);
    EXPECT_EQ(manager->getValue(0), 0U);
}

TEST(ThreadLocalStorage, ReleasesAnObjectWithItsPlaceItsThreadOrItsSlot)
{
    int deaths = 0;
    const auto manager = newObject<CThreadLocalStorageManager>();
    const int slot = manager->allocateSlot();
    // The new object's own reference ends with the call, so the slot is its sole owner.
    const auto store = [&] { manager->setObject(slot, newObject<CWatched>(deaths).get()); };

    store();
    store();
    EXPECT_EQ(deaths, 1);

    std::uint64_t endedThread = 0;
    std::jthread([&] {
        store();
        endedThread = currentThreadId();
    });
    // The thread has ended, so its entries are removed by id. The object of the calling thread
    // stays until the slot is freed.
    manager->removeThread(endedThread);
    EXPECT_EQ(deaths, 2);

    manager->freeSlot(slot);
    EXPECT_EQ(deaths, 3);
}

TEST(ThreadLocalStorage, ServesAThreadAgainAfterItRemovedItself)
{
    const auto manager = newObject<CThreadLocalStorageManager>();
    const int slot = manager->allocateSlot();
    manager->setValue(slot, 1);
    // Without an id, the calling thread is removed.
    manager->removeThread();
    EXPECT_EQ(manager->getValue(slot), 0U);
    manager->setValue(slot, 2);
    EXPECT_EQ(manager->getValue(slot), 2U);
}

} // namespace
} // namespace orlo
