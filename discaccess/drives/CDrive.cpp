#include "discaccess/drives/CDrive.h"

#include "discaccess/DiscURIs.h"
#include "discaccess/filesystem/CDriveFileSystem.h"
#include "discaccess/filesystem/CNoDiscFileSystem.h"
#include "windows/system/IPathes.h"

namespace zorvpp {
namespace {

using orlo::CMutexLock;

constexpr int kCheckTimeoutMs = 1000;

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
        disc = tryOpenDisc();
        setDisc(disc);
    }
    return disc;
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

P<IDisc> CDrive::tryOpenDisc() const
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
