/*
 * Builds the file for an audio track from just the disc's root and a name, which comes from a
 * track number or from a URI. The track's URI, file type and icon are derived from that name on
 * each request, while size and times are constants.
 */
#include "discaccess/filesystem/objects/CAudioCDDiscTrackFileObject.h"

#include "core/text/FormatText.h"
#include "data/values/CDateTime.h"
#include "discaccess/DiscURIs.h"
#include "windows/shell/IFileTypesManager.h"

namespace zorvpp {
namespace {

constexpr std::uint64_t kTrackFileSize = 1024;
constexpr int kTrackFileYear = 1995;
constexpr int kFirstTwoDigitTrack = 10;

} // namespace

// Numbers below 10 get a leading zero: 7 gives Track07.cda and 10 gives Track10.cda. Only the root
// URI is taken from the disc, so this object does not keep the disc itself.
CAudioCDDiscTrackFileObject::CAudioCDDiscTrackFileObject(const IDisc& disc, int track)
    : m_root(disc.getRootURI())
    , m_name(orlo::formatText(track < kFirstTwoDigitTrack ? L"Track0%d.cda" : L"Track%d.cda", track))
{
}

CAudioCDDiscTrackFileObject::CAudioCDDiscTrackFileObject(const IDisc& disc, const IURI& uri)
    : m_root(disc.getRootURI())
    , m_name(uri.getFileName())
{
}

std::uint64_t CAudioCDDiscTrackFileObject::getSize() const
{
    return kTrackFileSize;
}

std::int64_t CAudioCDDiscTrackFileObject::getCreationTime() const
{
    const orlo::CDateTime oneOClockOnNewYearsDay(kTrackFileYear, 1, 1, 1, 0, 0, 0);
    return oneOClockOnNewYearsDay.toTime();
}

P<IURI> CAudioCDDiscTrackFileObject::getURI() const
{
    return resolvePath(*m_root, m_name);
}

P<IURI> CAudioCDDiscTrackFileObject::getIconURI(bool /*open*/) const
{
    const P<orlo::IFileType> type = findFileType();
    return type ? type->getIconURI() : nullptr;
}

String CAudioCDDiscTrackFileObject::getTypeDescription() const
{
    const P<orlo::IFileType> type = findFileType();
    return type ? type->getName() : orlo::null;
}

P<orlo::IFileType> CAudioCDDiscTrackFileObject::findFileType() const
{
    // The type depends on the extension alone, so the ending of m_name decides both the icon and
    // the description.
    return orlo::getFileTypesManager()->getFileTypeOfExtension(getURI()->getExtension());
}

} // namespace zorvpp
