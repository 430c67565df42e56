#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace benchmarks {

/// One round of what is timed. Whatever it needs was prepared beforehand.
using Work = std::function<void()>;

/// Two works whose times are set against each other.
struct Case {
    std::string name;
    Work first;
    Work second;
};

/// How much longer the second input of a growth is than the first.
inline constexpr std::size_t kGrowth = 10;

/// Ours first, then a peer on the same input. The texts have about `inputBytes` bytes.
std::vector<Case> comparisons(std::size_t inputBytes);

/// One input of about `inputBytes` first, then one kGrowth times as long.
std::vector<Case> growths(std::size_t inputBytes);

} // namespace benchmarks
