#pragma once

#include "core/object/IBase.h"

namespace orlo {

class IFileSystem;
class IURI;

/// Learns of the volumes that come and go. The location may be an empty URI.
class IFileSystemVolumeListener : public virtual IBase {
public:
    virtual void onVolumeArrived(IFileSystem& fileSystem, const IURI& location) = 0;
    virtual void onVolumeRemoved(IFileSystem& fileSystem, const IURI& location) = 0;
};

} // namespace orlo
