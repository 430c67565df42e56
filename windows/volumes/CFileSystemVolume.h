#pragma once

#include "core/object/CObject.h"
#include "data/filesystem/IFileSystemVolume.h"
#include "windows/volumes/CVolumeManager.h"
#include "windows/volumes/IWin32FileSystemVolume.h"

namespace orlo::win32 {

/// A local volume's id is this prefix and its GUID path, or its root path where it has none.
inline constexpr wchar_t kVolumeIDPrefix[] = L"osfs:";

/// A volume of the local machine or a network share. Immutable; any thread may use it.
class CFileSystemVolume final : public CObject,
                                public virtual IFileSystemVolume,
                                public virtual IWin32FileSystemVolume {
public:
    /// `id` is a volume id, or else a root or GUID path that ends in a backslash.
    explicit CFileSystemVolume(const String& id, const VolumeFunctions& functions = VolumeFunctions::ofSystem());

    String getID() const override;
    String getLabel() const override;
    P<IConstEnum> getMountPointURIs() const override;
    std::uint64_t getFreeSpace() const override;
    String getLocationInformation() const override;
    String getSerialNumber(const IURI& uri) const override;

    std::uint64_t getFreeSpaceForCaller() const override;
    bool isRemovable(const IURI& uri) const override;
    bool isNetwork(const IURI& uri) const override;
    bool isCDROM(const IURI& uri) const override;
    std::uint32_t getDriveType(const IURI& uri) const override;

private:
    String m_root;
    P<CVolumeManager> m_volumes;
};

} // namespace orlo::win32
