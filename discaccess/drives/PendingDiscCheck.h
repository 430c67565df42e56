#pragma once

#include "discaccess/drives/DriveEvent.h"
#include "discaccess/drives/IDrive.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace zorvpp {

/// The wait for a disc in a drive whose volume has just arrived.
class PendingDiscCheck {
public:
    PendingDiscCheck(P<IDrive> drive, std::chrono::milliseconds timeout);

    IDrive& drive() const { return *m_drive; }

    /// Checks the drive at most once in each second, but not in the first. Returns the event that ends the wait, or
    /// nothing while it goes on.
    std::optional<DriveEvent> poll();

private:
    std::chrono::milliseconds elapsed() const;

    P<IDrive> m_drive;
    std::chrono::seconds m_lastSecond{};
    std::chrono::milliseconds m_timeout;
    std::uint32_t m_startTick;
};

} // namespace zorvpp
