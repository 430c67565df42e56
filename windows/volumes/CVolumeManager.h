#pragma once

#include "core/object/CObject.h"
#include "core/object/P.h"
#include "core/text/String.h"

#include <cstddef>
#include <cstdint>

#include <windows.h>

namespace orlo {
class IConstEnum;
}

namespace orlo::win32 {

/// The volume functions that older systems lack; a missing one is null.
struct VolumeFunctions {
    decltype(&GetDiskFreeSpaceExW) getDiskFreeSpaceEx = nullptr;
    decltype(&GetVolumeNameForVolumeMountPointW) getVolumeNameForMountPoint = nullptr;
    decltype(&GetVolumePathNameW) getVolumePathName = nullptr;
    decltype(&FindFirstVolumeW) findFirstVolume = nullptr;
    decltype(&FindNextVolumeW) findNextVolume = nullptr;
    decltype(&FindVolumeClose) findVolumeClose = nullptr;
    decltype(&GetVolumePathNamesForVolumeNameW) getVolumePathNames = nullptr;

    /// Those of the running system.
    static VolumeFunctions ofSystem();
};

/// Answers questions about drives and volumes, on any thread. Enumerations hold strings. Unless an operation says
/// otherwise, a failure of Windows is thrown as by throwWin32Error.
class CVolumeManager final : public CObject {
public:
    explicit CVolumeManager(const VolumeFunctions& functions = VolumeFunctions::ofSystem());

    /// The root paths of the drive letters in use.
    P<IConstEnum> getLogicalDrives() const;
    /// The DRIVE_ value for the letter that a Windows path or a URI's path starts with.
    std::uint32_t getDriveType(const String& path) const;
    /// Either result may be left out.
    void getFreeSpace(const String& root, std::uint64_t* freeForCaller, std::uint64_t* totalFree) const;

    /// The mount point of the volume that holds `path`; null when Windows gives none.
    String getVolumePathName(const String& path) const;
    /// The volume's GUID path; null when Windows gives none, and GetLastError then tells why.
    String getVolumeNameForMountPoint(const String& path) const;
    /// The GUID paths of all volumes; empty when they cannot be listed.
    P<IConstEnum> getVolumeNames() const;
    /// The mount points of the volume with that GUID path; null on a system that cannot list them.
    P<IConstEnum> getVolumePathNames(const String& volumeName) const;
    String getVolumeLabel(const String& root) const;

    /// Fills `buffer` with the STORAGE_DEVICE_DESCRIPTOR of the drive letter, a capital, that `path` starts with.
    /// Throws CError otherwise, as do getSerialNumber and isRemovable.
    void getStorageDeviceDescriptor(const String& path, void* buffer, std::size_t size) const;
    /// Empty when the device reports none.
    String getSerialNumber(const String& path) const;

    bool isCDROM(const String& path) const;
    bool isRemote(const String& path) const;
    /// Whether the medium, or the device with its plug, can be taken away.
    bool isRemovable(const String& path) const;
    /// Whether this system names volumes by GUID paths.
    bool hasVolumeNames() const;

private:
    VolumeFunctions m_functions;
};

/// Ends `path` in a backslash, which takes the place of a final slash.
String addTrailingBackslash(const String& path);

} // namespace orlo::win32
