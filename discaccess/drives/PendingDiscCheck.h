#pragma once

#include "discaccess/drives/CDrive.h"
#include "discaccess/drives/DriveEvent.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace zorvpp {

/// The wait for a disc in a drive whose volume has just arrived, in steps that never block: each makes at most one
/// call of the library.
class PendingDiscCheck {
public:
    PendingDiscCheck(P<CDrive> drive, std::chrono::milliseconds timeout);

    IDrive& drive() const { return *m_drive; }

    /// Looks into the drive at most once in each second, but not in the first. A disc that it sees is then tried every
    /// half second for the drive's open time-out, as IDrive::checkDisc() would. Returns the event that ends the wait,
    /// or nothing while it goes on.
    std::optional<DriveEvent> poll();

private:
    std::optional<DriveEvent> continueOpening();
    std::optional<DriveEvent> timeOutOrGoOn() const;
    std::chrono::milliseconds elapsed() const;

    P<CDrive> m_drive;
    std::optional<DiscOpening> m_opening; ///< While a disc that was seen is being opened.
    std::chrono::seconds m_lastSecond{};
    std::chrono::milliseconds m_timeout;
    std::uint32_t m_startTick;
};

} // namespace zorvpp
