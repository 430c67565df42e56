#pragma once

#include "core/object/P.h"
#include "core/platform/ITimeManager.h"

#include <chrono>
#include <cstdint>

namespace zorvpp {

/// When to try to open a disc that the library sees in a drive: at once, then every half second until the time-out.
/// The clock is the time manager's.
class DiscOpening {
public:
    static constexpr std::chrono::milliseconds kRetryInterval{500};

    DiscOpening(orlo::P<orlo::ITimeManager> clock, std::chrono::milliseconds timeout);

    /// Whether the next attempt is due.
    bool isDue() const;
    /// Whether the time is up, so that a failed attempt was the last.
    bool isOver() const;
    /// After a failed attempt, when the time is not up: the next is due in half a second.
    void postpone();

private:
    std::int64_t now() const { return m_clock->getTimeMs(); }

    const orlo::P<orlo::ITimeManager> m_clock;
    const std::int64_t m_deadlineMs;
    std::int64_t m_nextAttemptMs;
};

} // namespace zorvpp
