#pragma once

#include "core/object/CObject.h"
#include "core/text/String.h"

namespace orlo {

/// A version number of four parts.
class CVersion : public CObject {
public:
    CVersion(int majorNumber, int minorNumber, int buildNumber, int revisionNumber);

    /// Such as "6.1.7601.0".
    String toString() const override;

    int major;
    int minor;
    int build;
    int revision;
};

} // namespace orlo
