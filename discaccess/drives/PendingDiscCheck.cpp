/*
 * Alternates between looking for a disc and trying to open the one it saw; m_opening, set only
 * during the second phase, tells poll() which one applies.
 */
#include "discaccess/drives/PendingDiscCheck.h"

#include <utility>

#include <windows.h>

namespace zorvpp {

PendingDiscCheck::PendingDiscCheck(P<CDrive> drive, std::chrono::milliseconds timeout)
    : m_drive(std::move(drive))
    , m_timeout(timeout)
    , m_startTick(GetTickCount())
{
}

std::optional<DriveEvent> PendingDiscCheck::poll()
{
    if (m_opening)
        return continueOpening();

    const auto second = std::chrono::duration_cast<std::chrono::seconds>(elapsed());
    // m_lastSecond starts at 0, so a poll at 999 ms skips the look and one at 1000 ms makes it.
    if (second != m_lastSecond) {
        const CDrive::Look look = m_drive->lookForDisc();
        if (look == CDrive::Look::discOpen)
            return DriveEvent::discReady;
        if (look == CDrive::Look::discSeen) {
            m_opening.emplace(m_drive->startOpening());
            return continueOpening();
        }
        // A drive that another thread is checking is looked at again with the next step.
        if (look == CDrive::Look::noDisc)
            m_lastSecond = second;
    }
    return timeOutOrGoOn();
}

std::optional<DriveEvent> PendingDiscCheck::continueOpening()
{
    if (!m_opening->isDue())
        return std::nullopt;
    switch (m_drive->tryOpenDisc()) {
    case CDrive::Look::discOpen:
        return DriveEvent::discReady;
    case CDrive::Look::busy:
        return std::nullopt;
    case CDrive::Look::discSeen:
        if (!m_opening->isOver()) {
            m_opening->postpone();
            return std::nullopt;
        }
        break;
    case CDrive::Look::noDisc:
        break;
    }
    m_opening.reset();
    // Counts the failed opening as this second's look, so the next look waits for a later second.
    m_lastSecond = std::chrono::duration_cast<std::chrono::seconds>(elapsed());
    return timeOutOrGoOn();
}

std::optional<DriveEvent> PendingDiscCheck::timeOutOrGoOn() const
{
    // Not reached while an opening goes on, so a disc seen at 29 s of 30 still gets its full
    // opening time.
    if (elapsed() >= m_timeout)
        return DriveEvent::discWaitTimedOut;
    return std::nullopt;
}

std::chrono::milliseconds PendingDiscCheck::elapsed() const
{
    // The unsigned difference survives a wrap of the tick count: from 0xFFFFFFF0 to 0x10 it gives
    // 32 ms.
    return std::chrono::milliseconds(GetTickCount() - m_startTick);
}

} // namespace zorvpp
