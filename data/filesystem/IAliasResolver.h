#pragma once

#include "core/object/IBase.h"

namespace orlo {

class IURI;

/// Offered by a file system in which one entry can go by several URIs, as through links or short names. The manager
/// asks it before a move deletes anything.
class IAliasResolver : public virtual IBase {
public:
    /// Whether `entry`, which need not exist yet, is `folder` or lies below it. False for URIs of other file systems.
    virtual bool isWithin(const IURI& entry, const IURI& folder) const = 0;
};

} // namespace orlo
