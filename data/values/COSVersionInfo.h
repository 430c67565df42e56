#pragma once

#include "data/values/CVersion.h"

namespace orlo {

/// The version of an operating system. Its text is the version number alone.
class COSVersionInfo : public CVersion {
public:
    COSVersionInfo(const String& systemName, int majorNumber, int minorNumber, int buildNumber, int revisionNumber)
        : CVersion(majorNumber, minorNumber, buildNumber, revisionNumber)
        , name(systemName)
    {
    }

    String name;
};

} // namespace orlo
