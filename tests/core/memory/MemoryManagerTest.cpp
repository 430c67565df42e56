/*
 * Checks how a memory manager sizes, caches and reuses its blocks. A released block returns to the
 * cache of its manager, where getCachedBytes makes it visible. The count is half the capacity,
 * which is the smallest size of that class: a block of 1024 counts as 512.
 */
#include "core/errors/CCastError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/memory/CMemoryManager.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(MemoryManager, RoundsCapacitiesUpToTheNextPowerOfTwo)
{
    const P<IMemoryManager> manager = createMemoryManager();
    // The capacity is strictly above the size, so 1023 fits 1024 but 1024 already takes 2048.
    for (const auto& [size, capacity] : {std::pair{0, 2}, {1, 2}, {2, 4}, {3, 4}, {1023, 1024}, {1024, 2048}}) {
        const P<IMemoryBlock> block = manager->allocate(size);
        EXPECT_EQ(block->getSize(), size);
        EXPECT_EQ(block->getCapacity(), capacity);
    }
    EXPECT_THROW(manager->allocate(-1), CInvalidArgError);
}

TEST(MemoryManager, HandsOutAReleasedBlockAgain)
{
    const P<IMemoryManager> manager = createMemoryManager();
    // The temporary reference ends with this statement and the block goes back to the cache; the
    // raw pointer serves just to compare addresses.
    const IMemoryBlock* released = manager->allocate(1000).get();
    EXPECT_EQ(manager->getCachedBytes(), 512U);

    // Sizes 512 to 1023 share the capacity 1024, so the block released at 1000 also serves 600.
    P<IMemoryBlock> block = manager->allocate(600);
    EXPECT_EQ(block.get(), released);
    EXPECT_EQ(block->getSize(), 600);
    EXPECT_EQ(manager->getCachedBytes(), 0U);

    // The first block is still in use, so this makes a second one. Once released it counts 512,
    // and the block of 4 adds 4.
    manager->allocate(600);
    manager->allocate(4);
    EXPECT_EQ(manager->getCachedBytes(), 516U);
    manager->clear();
    EXPECT_EQ(manager->getCachedBytes(), 0U);
    // The clear did not touch the block in use, which enters the cache only now.
    block.reset();
    EXPECT_EQ(manager->getCachedBytes(), 512U);
}

TEST(MemoryManager, AGrowingBlockReturnsItsOldBufferToThePool)
{
    const P<IMemoryManager> manager = createMemoryManager();
    P<IMemoryBlock> block = manager->allocate(1000);
    const std::uint8_t* oldBuffer = block->getData();
    block->setSize(5000);

    EXPECT_EQ(block->getCapacity(), 8192);
    EXPECT_EQ(manager->allocate(512)->getData(), oldBuffer);
    block.reset();
    EXPECT_EQ(manager->getCachedBytes(), 512U + 4096U);
}

TEST(MemoryManager, DoesNotPoolBeyondItsLargestClass)
{
    // With 4 the largest pooled capacity is 16. A size of 16 would round up to 32, so it gets
    // exactly 16 bytes and is not cached.
    const P<IMemoryManager> manager = newObject<CMemoryManager>(4);
    EXPECT_EQ(manager->allocate(16)->getCapacity(), 16);
    EXPECT_EQ(manager->getCachedBytes(), 0U);

    const P<IMemoryBlock> pooled = manager->allocate(15);
    EXPECT_THROW(pooled->setSize(17), CCastError);
    EXPECT_EQ(pooled->getSize(), 15);
}

TEST(MemoryManager, NeverGivesOneBlockToTwoThreads)
{
    P<IMemoryManager> manager = createMemoryManager();
    std::vector<std::jthread> threads;
    for (std::uint8_t mark = 0; mark < 4; ++mark) {
        threads.emplace_back([manager, mark] {
            for (int round = 0; round < 2000; ++round) {
                const P<IMemoryBlock> block = manager->allocate(round % 64);
                block->fill(mark);
                // The sizes stay below 64, so asking for 100 makes the block change its buffer
                // while other threads use the pool.
                block->reserve(100);
                if (round % 500 == 0)
                    manager->clear();
                ASSERT_EQ(std::count(block->getData(), block->getData() + block->getSize(), mark), round % 64);
            }
        });
    }
    // Destroying the jthreads joins them, so their blocks are back before the final clear.
    threads.clear();
    manager->clear();
    EXPECT_EQ(manager->getCachedBytes(), 0U);
}

} // namespace
} // namespace orlo
