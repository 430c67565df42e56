#pragma once

#include "core/object/IBase.h"

#include <cstdint>

namespace orlo {
class IURI;
}

namespace orlo::win32 {

/// What Windows knows of a volume beyond IFileSystemVolume. The operations that take a "file" or "shellid" URI judge
/// the drive letter of that URI, not this volume, and answer false or 0 for a URI without one.
class IWin32FileSystemVolume : public virtual IBase {
public:
    /// The free bytes that the calling user's quota allows.
    virtual std::uint64_t getFreeSpaceForCaller() const = 0;
    /// Throws CError when the device cannot be asked.
    virtual bool isRemovable(const IURI& uri) const = 0;
    /// Also true for any URI that has a host.
    virtual bool isNetwork(const IURI& uri) const = 0;
    virtual bool isCDROM(const IURI& uri) const = 0;
    /// One of the DRIVE_ values of GetDriveTypeW.
    virtual std::uint32_t getDriveType(const IURI& uri) const = 0;
};

} // namespace orlo::win32
