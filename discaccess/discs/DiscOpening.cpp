/*
 * Compares the clock with a deadline fixed at construction and a next attempt that postpone()
 * moves.
 */
#include "discaccess/discs/DiscOpening.h"

namespace zorvpp {

// now() reads m_clock, so the clock must stay declared before both times.
DiscOpening::DiscOpening(orlo::P<orlo::ITimeManager> clock, std::chrono::milliseconds timeout)
    : m_clock(std::move(clock))
    , m_deadlineMs(now() + timeout.count())
    , m_nextAttemptMs(now())
{
}

bool DiscOpening::isDue() const
{
    return now() >= m_nextAttemptMs;
}

bool DiscOpening::isOver() const
{
    return now() > m_deadlineMs;
}

void DiscOpening::postpone()
{
    m_nextAttemptMs = now() + kRetryInterval.count();
}

} // namespace zorvpp
