/*
 * Checks that the cache shares filter banks, forgets those that are no longer needed and computes
 * a bank once for threads that ask together. Most tests give the cache a maker of their own that
 * counts or blocks, so that they can see when a bank is really computed; the last one goes through
 * FilterBank::forRates.
 */
#include "lumo2_plugins/audio/CFilterBankCache.h"
#include "tests/support/StartingLine.h"

#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace lumo2::samplerateconverter {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 44100;

/// A cache whose banks come from FilterBank itself, counted by pair of rates.
struct CountingCache {
    // Declared before the cache, whose maker writes to it, so that it is built first and destroyed
    // last.
    std::map<std::pair<int, int>, std::atomic<int>> made;
    const orlo::P<CFilterBankCache> cache = orlo::newObject<CFilterBankCache>([this](int source, int target) {
        ++made[{source, target}];
        return std::make_shared<const FilterBank>(source, target);
    });

    int madeOf(int target) { return made[{kRate, target}]; }
};

TEST(FilterBankCache, KeepsABankWhileItIsHeldAndTheLastFewAfter)
{
    CountingCache counted;
    CFilterBankCache& cache = *counted.cache;
    auto held = cache.get(kRate, 8000);
    const std::weak_ptr<const FilterBank> first = held;
    // After this loop the last two are 22050 and 32000. A hit counts as a use: getting 8000 and
    // then 32000 pushes out 22050, so its next get computes it again.
    for (const int target : {16000, 22050, 32000})
        cache.get(kRate, target);
    EXPECT_EQ(cache.get(kRate, 8000), held) << "held, though not among the last two";

    cache.get(kRate, 32000);
    EXPECT_EQ(counted.madeOf(32000), 1) << "among the last two";
    cache.get(kRate, 22050);
    EXPECT_EQ(counted.madeOf(22050), 2) << "neither held nor among the last two";

    held.reset();
    EXPECT_TRUE(first.expired());
    cache.get(kRate, 8000);
    EXPECT_EQ(counted.madeOf(8000), 2);
    EXPECT_EQ(counted.madeOf(16000), 1);
}

TEST(FilterBankCache, ComputesABankOnceForThreadsThatAskAtOnce)
{
    constexpr int kThreads = 4;
    CountingCache counted;
    std::vector<CFilterBankCache::Bank> banks(kThreads);
    {
        orlo::StartingLine start(kThreads);
        // Declared after the starting line, so the threads are joined before it goes and before
        // the banks are read.
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                start.arriveAndWait();
                banks[i] = counted.cache->get(kRate, 37'000);
            });
        }
    }
    EXPECT_EQ(counted.madeOf(37'000), 1);
    for (const auto& bank : banks)
        EXPECT_EQ(bank, banks[0]);
}

TEST(FilterBankCache, HandsOutABankThatItHasWhileItComputesAnother)
{
    std::promise<void> computing;
    std::promise<void> finish;
    const orlo::P<CFilterBankCache> cache =
        orlo::newObject<CFilterBankCache>([&, future = finish.get_future().share()](int source, int target) {
            // The bank for 8000 reports that it has begun, then blocks until the test lets it
            // finish.
            if (target == 8000) {
                computing.set_value();
                future.wait();
            }
            return std::make_shared<const FilterBank>(source, target);
        });
    const auto kept = cache->get(kRate, 48000);

    std::future<CFilterBankCache::Bank> slow = std::async(std::launch::async, [&] { return cache->get(kRate, 8000); });
    computing.get_future().wait();
    std::future<CFilterBankCache::Bank> quick =
        std::async(std::launch::async, [&] { return cache->get(kRate, 48000); });
    const bool isQuick = quick.wait_for(20s) == std::future_status::ready;
    // Comes before the checks and whatever the result, as the slow thread would otherwise never
    // end and its future would block on destruction.
    finish.set_value();
    EXPECT_TRUE(isQuick) << "it waited for the other bank";
    EXPECT_EQ(quick.get(), kept);
    EXPECT_NE(slow.get(), kept);
}

TEST(FilterBankCache, ServesTheResamplersOfAProcess)
{
    const auto bank = FilterBank::forRates(kRate, 37'000);
    EXPECT_EQ(FilterBank::forRates(kRate, 37'000), bank);
    EXPECT_NE(FilterBank::forRates(37'000, kRate), bank);

    // A bank computed directly must hold the same rows as the shared one.
    const FilterBank fresh(kRate, 37'000);
    ASSERT_EQ(bank->getRowLength(), fresh.getRowLength());
    const std::size_t size = static_cast<std::size_t>(fresh.getRowLength()) * FilterBank::kPhaseCount;
    EXPECT_TRUE(std::equal(fresh.getRows(), fresh.getRows() + size, bank->getRows()));
}

} // namespace
} // namespace lumo2::samplerateconverter
