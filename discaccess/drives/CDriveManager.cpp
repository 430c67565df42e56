#include "discaccess/drives/CDriveManager.h"

#include "core/errors/CInvalidArgError.h"
#include "discaccess/drives/CDrive.h"
#include "windows/messaging/DeviceMessage.h"

#include <dbt.h>

namespace zorvpp {
namespace {

using orlo::CMutexLock;

/// The wParam of a WM_DEVICECHANGE that the manager posts to itself.
constexpr WPARAM kPendingDiscCheck = 0x465;

/// The pause before a check is posted again. Without one the thread's queue would never be empty, and Windows would
/// deliver no input, paint or timer message to the host until the wait was over.
constexpr int kCheckPauseMs = 50;

bool isSameFolder(const IURI& a, const IURI& b)
{
    return a.getScheme()->equalsAtNoCase(*b.getScheme()) && a.getPath()->equalsAtNoCase(*b.getPath());
}

} // namespace

CDriveManager::CDriveManager(std::chrono::milliseconds discTimeout)
    : m_discTimeout(discTimeout)
    , m_window(newObject<orlo::win32::CWindowTimer>(nullptr, kCheckPauseMs))
{
    m_window->addMessageListener(*this);
    m_window->addTimerListener(*this);
}

CDriveManager::~CDriveManager()
{
    m_window->close();
    m_window->removeTimerListener(*this);
    m_window->removeMessageListener(*this);
}

P<IDrive> CDriveManager::findDrive(const IURI* uri)
{
    const CMutexLock lock(m_drivesMutex);
    enumerateDrives();
    if (!uri)
        return nullptr;
    if (P<IDrive> drive = findListedDrive(*uri))
        return drive;
    // A drive that once failed to open must not hide itself and the drives after it for the life of the process.
    return openRemainingDrives() ? findListedDrive(*uri) : nullptr;
}

P<IDrive> CDriveManager::getDrive(int index)
{
    P<CDrive> drive;
    {
        const CMutexLock lock(m_drivesMutex);
        enumerateDrives();
        if (index < 0 || index >= std::ssize(m_drives))
            throw orlo::CInvalidArgError(L"index", L"CDriveManager::getDrive", this);
        drive = m_drives[index];
    }
    // A disc gives its handle back to the library, with no lock of ours held.
    drive->releaseDisc();
    return drive;
}

void CDriveManager::enumerateDrives()
{
    if (m_isEnumerated)
        return;
    if (!isTrue(ZORV_EnumerateDrives(getZORVObject())))
        throwLastError();
    m_isEnumerated = true;
    openRemainingDrives();
}

bool CDriveManager::openRemainingDrives()
{
    const auto listed = static_cast<int>(m_drives.size());
    for (int index = listed; index < ZORV_GetDriveCount(getZORVObject()); ++index)
        m_drives.push_back(newObject<CDrive>(index));
    return std::ssize(m_drives) > listed;
}

P<CDrive> CDriveManager::findListedDrive(const IURI& root) const
{
    std::vector<P<CDrive>> drives;
    {
        const CMutexLock lock(m_drivesMutex);
        drives = m_drives;
    }
    // A disc gives its handle back to the library, with no lock of ours held.
    for (const P<CDrive>& drive : drives) {
        drive->releaseDisc();
        if (isSameFolder(root, *drive->getRootURI()))
            return drive;
    }
    return nullptr;
}

void CDriveManager::addListener(IDriveManagerListener& listener)
{
    const CMutexLock lock(m_listenersMutex);
    m_listeners.addWeak(listener);
}

void CDriveManager::removeListener(IDriveManagerListener& listener)
{
    const CMutexLock lock(m_listenersMutex);
    m_listeners.remove(listener);
}

void CDriveManager::notifyListeners(IDrive& drive, DriveEvent event)
{
    orlo::FirstFailure failure;
    notifyListeners(drive, event, failure);
    failure.rethrow();
}

void CDriveManager::notifyListeners(IDrive& drive, DriveEvent event, orlo::FirstFailure& failure)
{
    const CMutexLock lock(m_listenersMutex);
    for (const P<IDriveManagerListener>& listener : m_listeners.firstToLast()) {
        // A listener is someone else's code, which may wait for a thread that adds or removes one.
        const orlo::CMutexUnlock unlock(m_listenersMutex);
        failure.run([&] { listener->onDriveEvent(drive, event); });
    }
}

void CDriveManager::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_DEVICECHANGE)
        return;
    if (wParam == DBT_DEVICEARRIVAL)
        onVolumesChanged(lParam, DriveEvent::volumeArrived);
    else if (wParam == DBT_DEVICEREMOVECOMPLETE)
        onVolumesChanged(lParam, DriveEvent::volumeRemoved);
    else if (wParam == kPendingDiscCheck)
        runCheck(lParam);
}

void CDriveManager::onVolumesChanged(LPARAM broadcast, DriveEvent event)
{
    // A listener that fails keeps neither the others nor the drive's disc check from their turn.
    orlo::FirstFailure failure;
    for (const P<IURI>& root : orlo::win32::volumeRootsOf(broadcast)) {
        const P<CDrive> drive = findListedDrive(*root);
        if (!drive)
            continue;
        notifyListeners(*drive, event, failure);
        if (event == DriveEvent::volumeArrived) {
            m_pendingChecks.emplace(++m_lastTicket, PendingDiscCheck(drive, m_discTimeout));
            postCheck(m_lastTicket);
        }
    }
    failure.rethrow();
}

void CDriveManager::onTimer(orlo::win32::CWindowTimer& timer)
{
    timer.stop();
    for (const auto& [ticket, check] : m_pendingChecks)
        postCheck(ticket);
}

void CDriveManager::postCheck(LPARAM ticket) const
{
    m_window->postMessage(WM_DEVICECHANGE, kPendingDiscCheck, ticket);
}

void CDriveManager::runCheck(LPARAM ticket)
{
    auto entry = m_pendingChecks.extract(ticket);
    if (!entry)
        return;
    PendingDiscCheck& check = entry.mapped();
    if (const std::optional<DriveEvent> outcome = check.poll()) {
        notifyListeners(check.drive(), *outcome);
    } else {
        m_pendingChecks.insert(std::move(entry));
        m_window->start();
    }
}

} // namespace zorvpp
