#pragma once

#include "data/values/CVersion.h"

namespace orlo {

/// The version of an operating system. Its text is the version number alone.
class COSVersionInfo : public CVersion {
public:
    COSVersionInfo(const String& name, int major, int minor, int build, int revision)
        : CVersion(major, minor, build, revision), name(name)
    {
    }

    String name;
};

} // namespace orlo
