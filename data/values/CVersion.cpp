#include "data/values/CVersion.h"

#include "core/text/FormatText.h"

namespace orlo {

CVersion::CVersion(int majorNumber, int minorNumber, int buildNumber, int revisionNumber)
    : major(majorNumber)
    , minor(minorNumber)
    , build(buildNumber)
    , revision(revisionNumber)
{
}

String CVersion::toString() const
{
    return formatText("%d.%d.%d.%d", major, minor, build, revision);
}

} // namespace orlo
