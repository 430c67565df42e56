#pragma once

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

/// Ours first, then a peer on the same input.
std::vector<Case> comparisons();

/// One input first, then one ten times as long.
std::vector<Case> growths();

} // namespace benchmarks
