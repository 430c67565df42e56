/*
 * Checks the generator against known Mersenne Twister output, its default seeding from the clock,
 * and the sharing of one instance between threads. Seeding again restarts the sequence, which lets
 * a test draw the expected numbers from the very object it examines.
 */
#include "core/platform/ITimeManager.h"
#include "data/values/CMersenneTwisterRandomNumberGenerator.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

using Generator = CMersenneTwisterRandomNumberGenerator;
using Numbers = std::vector<std::uint32_t>;

constexpr std::uint32_t kReferenceSeed = 5489;

Numbers draw(Generator& generator, std::size_t count)
{
    Numbers numbers(count);
    std::ranges::generate(numbers, [&] { return generator.next(); });
    return numbers;
}

TEST(RandomNumbers, FollowThePublishedSequence)
{
    Generator generator;
    generator.seed(kReferenceSeed);
    EXPECT_EQ(draw(generator, 4), (Numbers{3499211612, 581869302, 3890346734, 3586334585}));
    generator.seed(kReferenceSeed);
    EXPECT_EQ(draw(generator, 10'000).back(), 4123659995U);
}

TEST(RandomNumbers, AreSeededWithTheMillisecondOfConstruction)
{
    const std::int64_t before = getTimeManager()->getTimeMs();
    Generator generator;
    const std::int64_t after = getTimeManager()->getTimeMs();

    // Construction fell in one of these milliseconds, so a twin is seeded with each, and exactly
    // one first number must match.
    Numbers candidates;
    for (std::int64_t time = before; time <= after; ++time) {
        Generator twin;
        twin.seed(static_cast<std::uint32_t>(time));
        candidates.push_back(twin.next());
    }
    EXPECT_EQ(std::ranges::count(candidates, generator.next()), 1);
}

TEST(RandomNumbers, ThreadsShareOneSequenceWithoutLossOrRepetition)
{
    constexpr std::size_t kEach = 20'000;
    Generator& generator = *getRandomNumberGenerator();
    generator.seed(kReferenceSeed);
    // The numbers for both threads, 40,000 in all, are drawn in advance; the seed must be set back
    // before the other thread starts.
    Numbers expected = draw(generator, 2 * kEach);

    generator.seed(kReferenceSeed);
    Numbers theirs;
    std::thread other([&] { theirs = draw(*getRandomNumberGenerator(), kEach); });
    Numbers drawn = draw(generator, kEach);
    other.join();

    // Which thread gets which number is left to chance, so only the sorted wholes are compared. A
    // lost or repeated draw would still change them.
    drawn.insert(drawn.end(), theirs.begin(), theirs.end());
    std::ranges::sort(drawn);
    std::ranges::sort(expected);
    EXPECT_TRUE(drawn == expected);
}

} // namespace
} // namespace orlo
