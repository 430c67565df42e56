#include "windows/volumes/CFileSystemVolume.h"

#include "core/containers/ConstArray.h"
#include "core/containers/Enumeration.h"
#include "core/io/IURI.h"
#include "core/platform/Paths.h"
#include "windows/files/FileQueries.h"
#include "windows/shell/ShellNamespace.h"
#include "windows/support/Win32Error.h"
#include "windows/system/IPathes.h"
#include "windows/volumes/CDeviceManager.h"

#include <optional>

namespace orlo::win32 {
namespace {

String rootOf(const String& id)
{
    const String prefix = kVolumeIDPrefix;
    return id->startsWithAt(*prefix) ? addTrailingBackslash(id.substring(prefix->getLength())) : id;
}

/// Such as "C:\"; nothing for a URI that lies on no drive letter.
std::optional<String> getDriveRootPath(const IURI& uri)
{
    P<IURI> level = toFileURI(uri);
    while (level && !level->isRootPath() && !level->isInRootFolder())
        level = level->getDirectoryURI();
    if (!level || level->isRootPath())
        return std::nullopt;
    const String path = uriToPath(*level, false);
    return path->charAt(1) == U':' ? std::optional(path) : std::nullopt;
}

} // namespace

CFileSystemVolume::CFileSystemVolume(const String& id, const VolumeFunctions& functions)
    : m_root(rootOf(id))
    , m_volumes(newObject<CVolumeManager>(functions))
{
}

String CFileSystemVolume::getID() const
{
    const String name = m_volumes->getVolumeNameForMountPoint(m_root);
    if (!name->isNull())
        return kVolumeIDPrefix + name;
    if (GetLastError() == ERROR_PATH_NOT_FOUND && !folderExists(*pathToURI(m_root)))
        throwWin32Error(ERROR_PATH_NOT_FOUND);
    return kVolumeIDPrefix + m_root;
}

String CFileSystemVolume::getLabel() const
{
    return m_volumes->getVolumeLabel(m_root);
}

P<IConstEnum> CFileSystemVolume::getMountPointURIs() const
{
    const String name = m_volumes->getVolumeNameForMountPoint(m_root);
    // Where Windows cannot list the mount points, only drive letters can be found.
    const P<IConstEnum> mountPoints = name->isNull() ? nullptr : m_volumes->getVolumePathNames(name);
    const auto isOwnDrive = [&](const String& drive) {
        // The root may itself be a volume name that Windows did not confirm.
        const String driveName = m_volumes->getVolumeNameForMountPoint(drive);
        return drive == m_root || (!driveName->isNull() && (driveName == name || driveName == m_root));
    };
    const ConstArray uris;
    for (const String& path : stringsOf(mountPoints ? mountPoints : m_volumes->getLogicalDrives())) {
        if (mountPoints || isOwnDrive(path))
            uris->add(pathToURI(addTrailingBackslash(path)));
    }
    return uris->getConstEnum();
}

std::uint64_t CFileSystemVolume::getFreeSpace() const
{
    std::uint64_t bytes = 0;
    m_volumes->getFreeSpace(m_root, nullptr, &bytes);
    return bytes;
}

String CFileSystemVolume::getLocationInformation() const
{
    const String name = m_volumes->getVolumeNameForMountPoint(m_root);
    return name->isNull() ? String() : findVolumeLocation(*newObject<CDeviceManager>(kVolumeInterfaceClass), name);
}

String CFileSystemVolume::getSerialNumber(const IURI& uri) const
{
    const auto drive = getDriveRootPath(uri);
    return drive ? m_volumes->getSerialNumber(*drive) : String(null);
}

std::uint64_t CFileSystemVolume::getFreeSpaceForCaller() const
{
    std::uint64_t bytes = 0;
    m_volumes->getFreeSpace(m_root, &bytes, nullptr);
    return bytes;
}

bool CFileSystemVolume::isRemovable(const IURI& uri) const
{
    const auto drive = getDriveRootPath(uri);
    return drive && m_volumes->isRemovable(*drive);
}

bool CFileSystemVolume::isNetwork(const IURI& uri) const
{
    return !uri.getHost()->isEmpty() || getDriveType(uri) == DRIVE_REMOTE;
}

bool CFileSystemVolume::isCDROM(const IURI& uri) const
{
    return getDriveType(uri) == DRIVE_CDROM;
}

std::uint32_t CFileSystemVolume::getDriveType(const IURI& uri) const
{
    const auto drive = getDriveRootPath(uri);
    return drive ? m_volumes->getDriveType(*drive) : DRIVE_UNKNOWN;
}

} // namespace orlo::win32
