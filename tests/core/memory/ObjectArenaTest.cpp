#include "core/memory/ObjectArena.h"
#include "core/memory/TArenaPlaced.h"
#include "core/object/CObject.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

std::atomic<int> g_destroyed = 0;

/// Fills its payload with its number, so that room handed out twice or given back early shows as a changed payload
/// (or, under AddressSanitizer, as a use after free); a block never given back shows as a leak.
template <std::size_t Size>
class CProbe : public CObject {
public:
    explicit CProbe(std::uint32_t number, bool fails = false)
        : m_number(number)
    {
        if (fails)
            throw std::runtime_error("probe");
        m_payload.fill(number);
    }
    ~CProbe() override { ++g_destroyed; }

    bool isIntact() const
    {
        return std::ranges::all_of(m_payload, [this](std::uint32_t word) { return word == m_number; });
    }

private:
    std::uint32_t m_number;
    std::array<std::uint32_t, Size> m_payload{};
};

using CSmallProbe = CProbe<5>;

TEST(ObjectArena, KeepsItsObjectsUntilEachIsGoneInAnyOrder)
{
    g_destroyed = 0;
    constexpr std::uint32_t kCount = 20'000;
    std::vector<P<CSmallProbe>> probes;
    {
        ObjectArena arena;
        for (std::uint32_t number = 0; number < kCount; ++number)
            probes.push_back(newObjectIn<CSmallProbe>(arena, number));
        // The arena goes while its objects stay.
    }
    for (std::size_t at = 0; at < probes.size(); at += 2)
        probes[at].reset();
    for (std::size_t at = 1; at < probes.size(); at += 2) {
        ASSERT_TRUE(probes[at]->isIntact()) << at;
        probes[at].reset();
    }
    EXPECT_EQ(g_destroyed, static_cast<int>(kCount));
}

TEST(ObjectArena, FreesABlockWhoseObjectsWentBeforeTheArenaMovedOn)
{
    g_destroyed = 0;
    ObjectArena arena;
    for (std::uint32_t number = 0; number < 5'000; ++number)
        newObjectIn<CSmallProbe>(arena, number).reset();
    const P<CSmallProbe> last = newObjectIn<CSmallProbe>(arena, 7);
    arena.moveOn();
    arena.moveOn();
    EXPECT_TRUE(last->isIntact());
    EXPECT_EQ(g_destroyed, 5'000);
}

/// How many objects an arena places one after another before it starts another block.
int countObjectsInOneBlock(ObjectArena& arena)
{
    constexpr int kMost = 100'000;
    std::vector<P<CSmallProbe>> probes;
    const auto addressOf = [&](std::size_t at) { return reinterpret_cast<std::uintptr_t>(probes[at].get()); };
    for (std::uint32_t number = 0; number < 2; ++number)
        probes.push_back(newObjectIn<CSmallProbe>(arena, number));
    const std::uintptr_t stride = addressOf(1) - addressOf(0);
    while (probes.size() < kMost) {
        probes.push_back(newObjectIn<CSmallProbe>(arena, 0));
        if (addressOf(probes.size() - 1) - addressOf(probes.size() - 2) != stride)
            break;
    }
    return static_cast<int>(probes.size()) - 1;
}

// A document of a few values must not hold a large block, at the start and after the arena has moved on.
TEST(ObjectArena, StartsSmallAndGrowsItsBlocks)
{
    ObjectArena arena;
    const int first = countObjectsInOneBlock(arena);
    EXPECT_LT(first, 64);
    EXPECT_GT(countObjectsInOneBlock(arena), first);
    arena.moveOn();
    EXPECT_EQ(countObjectsInOneBlock(arena), first);
}

TEST(ObjectArena, ServesLargeObjectsFailedConstructionsAndTheHeap)
{
    g_destroyed = 0;
    ObjectArena arena;
    const P<CProbe<2'000>> large = newObjectIn<CProbe<2'000>>(arena, 1);
    EXPECT_THROW(newObjectIn<CSmallProbe>(arena, 2, true), std::runtime_error);
    const P<CSmallProbe> next = newObjectIn<CSmallProbe>(arena, 3);
    const P<CSmallProbe> onTheHeap = newObject<CSmallProbe>(4);
    arena.moveOn();

    EXPECT_TRUE(large->isIntact());
    EXPECT_TRUE(next->isIntact());
    EXPECT_TRUE(onTheHeap->isIntact());
    EXPECT_EQ(g_destroyed, 0);
}

// Objects go on another thread while the arena goes on filling the block that some of them lie in.
TEST(ObjectArena, LetsItsObjectsGoOnAnyThread)
{
    g_destroyed = 0;
    constexpr int kRounds = 200;
    constexpr int kBatch = 100;
    ObjectArena arena;
    std::vector<P<CSmallProbe>> kept;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<P<CSmallProbe>> batch;
        for (int at = 0; at < kBatch; ++at)
            batch.push_back(newObjectIn<CSmallProbe>(arena, static_cast<std::uint32_t>(round)));
        kept.push_back(batch.back());
        std::thread releasing([batch = std::move(batch)]() mutable { batch.clear(); });
        for (int at = 0; at < kBatch; ++at)
            kept.push_back(newObjectIn<CSmallProbe>(arena, static_cast<std::uint32_t>(round)));
        releasing.join();
    }
    arena.moveOn();
    EXPECT_TRUE(std::ranges::all_of(kept, [](const P<CSmallProbe>& probe) { return probe->isIntact(); }));
    kept.clear();
    EXPECT_EQ(g_destroyed, kRounds * kBatch * 2);
}

} // namespace
} // namespace orlo
