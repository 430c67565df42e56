#include "discaccess/discs/DiscOpening.h"

#include "core/platform/ITimeManager.h"

namespace zorvpp {
namespace {

std::int64_t now()
{
    return orlo::getTimeManager()->getTimeMs();
}

} // namespace

DiscOpening::DiscOpening(std::chrono::milliseconds timeout)
    : m_deadlineMs(now() + timeout.count())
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
