#include "discaccess/drives/CDrive.h"

#include "discaccess/DiscURIs.h"
#include "discaccess/filesystem/CDriveFileSystem.h"
#include "discaccess/filesystem/CNoDiscFileSystem.h"
#include "windows/system/IPathes.h"

namespace zorvpp {
namespace {

using orlo::CMutexLock;

constexpr int kCheckTimeoutMs = 1000;

/// Holds a mutex for a scope if no other thread holds it now.
class [[nodiscard]] TryLock {
public:
    explicit TryLock(const orlo::Mutex& mutex)
        : m_mutex(mutex.get())
        , m_isHeld(m_mutex->tryLock(0))
    {
    }
    TryLock(const TryLock&) = delete;
    TryLock& operator=(const TryLock&) = delete;
    ~TryLock()
    {
        if (m_isHeld)
            m_mutex->unlock();
    }

    explicit operator bool() const { return m_isHeld; }

private:
    const P<orlo::IMutex> m_mutex;
    const bool m_isHeld;
};

UniqueHandle openDrive(int index)
{
    UniqueHandle drive(ZORV_OpenDrive(getZORVObject(), index));
    if (!drive)
        throwLastError();
    return drive;
}

P<IURI> rootOf(ZORV_HANDLE drive)
{
    const wchar_t* path = ZORV_DriveGetPathW(drive);
    if (!path)
        throwLastError();
    return orlo::pathToURI(String::fromWChars(path) + L"\\");
}

} // namespace

CDrive::CDrive(int index, P<CDiscFactory> discFactory)
    : m_handle(openDrive(index))
    , m_name(String::fromWChars(ZORV_DriveGetNameW(m_handle.get())))
    , m_root(rootOf(m_handle.get()))
    , m_revision(String::fromWChars(ZORV_DriveGetRevisionW(m_handle.get())))
    , m_discFactory(std::move(discFactory))
{
}

CDrive::~CDrive() = default;

void CDrive::openTray()
{
    if (!isTrue(ZORV_DriveOpenTray(getHandle())))
        throwLastError();
}

void CDrive::closeTray()
{
    if (!isTrue(ZORV_DriveCloseTray(getHandle())))
        throwLastError();
}

String CDrive::getDriverDescription() const
{
    const CMutexLock lock(m_mutex);
    if (m_driverDescription->isEmpty())
        m_driverDescription = String::fromWChars(ZORV_DriveGetDriverDescriptionW(getHandle()));
    return m_driverDescription;
}

P<IDisc> CDrive::getDisc()
{
    const CMutexLock lock(m_checkMutex);
    P<IDisc> disc = currentDisc();
    if (!disc) {
        disc = openDiscWaiting();
        setDisc(disc);
    }
    return disc;
}

CDrive::Look CDrive::lookForDisc()
{
    return stepWithoutWaiting(
        [&] { return isTrue(ZORV_DriveCheckDisc(getHandle(), kCheckTimeoutMs, 0)) ? Look::discSeen : Look::noDisc; });
}

CDrive::Look CDrive::tryOpenDisc()
{
    return stepWithoutWaiting([&] {
        const std::optional<P<IDisc>> disc = CDiscFactory::tryOpenDisc(getHandle(), *m_root);
        if (!disc)
            return Look::discSeen;
        setDisc(*disc);
        return *disc ? Look::discOpen : Look::noDisc;
    });
}

template <class Step>
CDrive::Look CDrive::stepWithoutWaiting(Step step)
{
    const TryLock lock(m_checkMutex);
    if (!lock)
        return Look::busy;
    if (currentDisc())
        return Look::discOpen;
    try {
        return step();
    } catch (...) {
        return Look::noDisc;
    }
}

std::vector<double> CDrive::getReadSpeeds(int flags)
{
    const P<IDisc> disc = getDisc();
    const double* list = disc ? ZORV_DriveGetReadSpeedList(getHandle(), disc->getMediumType(), flags) : nullptr;
    std::vector<double> speeds;
    for (; list && *list != 0.0; ++list)
        speeds.push_back(*list);
    return speeds;
}

P<IFileSystem> CDrive::getFileSystem()
{
    const P<IDisc> disc = getDisc();
    const CMutexLock lock(m_mutex);
    if (!m_fileSystem)
        m_fileSystem = newObject<CDriveFileSystem>(*this);
    if (disc)
        m_fileSystem->setInnerFileSystem(disc->getFileSystem());
    else
        m_fileSystem->setInnerFileSystem(newObject<CNoDiscFileSystem>(*this));
    return m_fileSystem;
}

bool CDrive::matchesRootOf(const IDrive& other) const
{
    return isSameURIText(*m_root, *other.getRootURI());
}

P<IDisc> CDrive::openDiscWaiting() const
{
    if (!isTrue(ZORV_DriveCheckDisc(getHandle(), kCheckTimeoutMs, 0)))
        return nullptr;
    try {
        return m_discFactory->openDisc(getHandle(), *m_root);
    } catch (...) {
        return nullptr;
    }
}

P<IDisc> CDrive::currentDisc() const
{
    const CMutexLock lock(m_mutex);
    return m_disc;
}

void CDrive::setDisc(P<IDisc> disc)
{
    const CMutexLock lock(m_mutex);
    m_disc = std::move(disc);
}

} // namespace zorvpp
