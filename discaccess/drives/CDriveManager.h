#pragma once

#include "core/containers/FirstFailure.h"
#include "core/containers/TFrailArray.h"
#include "core/runtime/Mutex.h"
#include "discaccess/CBase.h"
#include "discaccess/drives/IDrive.h"
#include "discaccess/drives/IDriveManagerListener.h"
#include "discaccess/drives/PendingDiscCheck.h"
#include "windows/messaging/CWindowTimer.h"

#include <chrono>
#include <map>
#include <vector>

namespace zorvpp {

/// Lists the library's drives once, at the first lookup, and tells listeners of discs that come and go.
///
/// Any thread may look up drives. Events are sent only while the thread that made the manager handles its messages.
class CDriveManager final : public CBase,
                            public virtual orlo::win32::CMessageWindow::IMessageListener,
                            public virtual orlo::win32::CWindowTimer::ITimerListener {
public:
    static constexpr std::chrono::seconds kDiscTimeout{30};

    /// `discTimeout` is how long a drive is polled for a disc after its volume has arrived.
    explicit CDriveManager(std::chrono::milliseconds discTimeout = kDiscTimeout);
    ~CDriveManager() override;

    /// The drive whose root folder `uri` names, in any letter case; null if there is none or `uri` is null. Every drive
    /// that is looked at forgets its disc. Throws CZORVPPException if the drives cannot be listed.
    P<IDrive> findDrive(const IURI* uri);

    /// The drive of that index in the library, which forgets its disc. Throws CInvalidArgError if there is none.
    P<IDrive> getDrive(int index);

    /// The listener is not kept alive: it must be removed before it dies.
    void addListener(IDriveManagerListener& listener);
    void removeListener(IDriveManagerListener& listener);
    /// Calls every listener, with no lock held; the first exception is thrown once all have run.
    void notifyListeners(IDrive& drive, DriveEvent event);

    void onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void onTimer(orlo::win32::CWindowTimer& timer) override;

private:
    void notifyListeners(IDrive& drive, DriveEvent event, orlo::FirstFailure& failure);
    void enumerateDrives();
    bool openRemainingDrives();
    P<CDrive> findListedDrive(const IURI& root) const;

    void onVolumesChanged(LPARAM broadcast, DriveEvent event);
    void postCheck(LPARAM ticket) const;
    void runCheck(LPARAM ticket);

    const std::chrono::milliseconds m_discTimeout;
    const P<orlo::win32::CWindowTimer> m_window;

    orlo::Mutex m_drivesMutex;
    std::vector<P<CDrive>> m_drives;
    bool m_isEnumerated = false;

    orlo::Mutex m_listenersMutex;
    orlo::TFrailArray<IDriveManagerListener> m_listeners;

    /// Used by the window's thread alone. Anyone can post to the window, so a message carries only a ticket.
    std::map<LPARAM, PendingDiscCheck> m_pendingChecks;
    LPARAM m_lastTicket = 0;
};

} // namespace zorvpp
