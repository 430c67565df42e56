#pragma once

#include <atomic>
#include <cstdint>

namespace orlo {

/// A counter that any thread may change. Each of the changes below is a full barrier.
using AtomicCounter = std::atomic<std::int32_t>;

inline void atomicIncrement(AtomicCounter& counter)
{
    ++counter;
}

/// Returns true unless the counter reached zero.
inline bool atomicDecrement(AtomicCounter& counter)
{
    return --counter != 0;
}

/// Returns the value before the addition.
inline std::int32_t atomicAdd(AtomicCounter& counter, std::int32_t amount)
{
    return counter.fetch_add(amount);
}

inline void atomicSubtract(AtomicCounter& counter, std::int32_t amount)
{
    counter -= amount;
}

} // namespace orlo
