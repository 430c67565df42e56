#pragma once

#include <cstdint>

namespace orlo {

/// What a thread asks Windows to keep awake.
enum class ExecutionStateFlags : std::uint32_t {
    none = 0,
    /// The request holds until the thread's next continuous one. Without this it restarts the idle timers, once.
    continuous = 2,
    displayRequired = 4,
    systemRequired = 8,
};

constexpr ExecutionStateFlags operator|(ExecutionStateFlags left, ExecutionStateFlags right)
{
    return ExecutionStateFlags{static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right)};
}

namespace win32 {

/// False when Windows refuses.
bool setExecutionState(ExecutionStateFlags flags);

} // namespace win32
} // namespace orlo
