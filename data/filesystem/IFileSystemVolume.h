#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"

#include <cstdint>

namespace orlo {

class IConstEnum;
class IURI;
class String;

/// A volume of a file system.
class IFileSystemVolume : public virtual IBase {
public:
    /// The text by which IFileSystem::getVolumeByID finds this volume again.
    virtual String getID() const = 0;

    virtual String getLabel() const = 0;

    /// The folders (IURI) at which the volume is mounted.
    virtual P<IConstEnum> getMountPointURIs() const = 0;

    /// All free bytes, whatever the caller's quota.
    virtual std::uint64_t getFreeSpace() const = 0;

    /// Where the volume's device is attached, in the platform's words.
    virtual String getLocationInformation() const = 0;

    /// The serial number of the device that holds the URI.
    virtual String getSerialNumber(const IURI& uri) const = 0;
};

} // namespace orlo
