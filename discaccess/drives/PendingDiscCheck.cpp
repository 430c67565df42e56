#include "discaccess/drives/PendingDiscCheck.h"

#include <utility>

#include <windows.h>

namespace zorvpp {

PendingDiscCheck::PendingDiscCheck(P<IDrive> drive, std::chrono::milliseconds timeout)
    : m_drive(std::move(drive))
    , m_timeout(timeout)
    , m_startTick(GetTickCount())
{
}

std::optional<DriveEvent> PendingDiscCheck::poll()
{
    const auto second = std::chrono::duration_cast<std::chrono::seconds>(elapsed());
    if (std::exchange(m_lastSecond, second) != second && m_drive->checkDisc())
        return DriveEvent::discReady;
    if (elapsed() >= m_timeout)
        return DriveEvent::discWaitTimedOut;
    return std::nullopt;
}

std::chrono::milliseconds PendingDiscCheck::elapsed() const
{
    return std::chrono::milliseconds(GetTickCount() - m_startTick);
}

} // namespace zorvpp
