/*
 * Creates all track objects up front and then moves an index over them, from -1 before the first
 * to the track count after the last.
 */
#include "discaccess/filesystem/objects/CAudioCDDiscTrackFileObjectCursor.h"

#include "discaccess/filesystem/objects/CAudioCDDiscTrackFileObject.h"

namespace zorvpp {

CAudioCDDiscTrackFileObjectCursor::CAudioCDDiscTrackFileObjectCursor(const IDisc& disc)
{
    // A count of zero leaves the list empty, and the first next() then returns false.
    const int count = ZORV_DiscAudioGetSegmentCount(disc.getHandle());
    for (int track = 1; track <= count; ++track)
        m_tracks.push_back(newObject<CAudioCDDiscTrackFileObject>(disc, track));
}

CAudioCDDiscTrackFileObjectCursor::CAudioCDDiscTrackFileObjectCursor(const IDisc& disc, const IURI& uri)
    : m_tracks{newObject<CAudioCDDiscTrackFileObject>(disc, uri)}
    , m_index(0)
{
}

bool CAudioCDDiscTrackFileObjectCursor::next()
{
    // The index stops at the size: with 2 tracks it goes -1, 0, 1, 2 and stays there, while next()
    // returns true, true, false. std::ssize is signed, which the comparison with -1 needs.
    if (m_index < std::ssize(m_tracks))
        ++m_index;
    return m_index < std::ssize(m_tracks);
}

orlo::IFileObject& CAudioCDDiscTrackFileObjectCursor::entry() const
{
    if (m_index < 0 || m_index >= std::ssize(m_tracks))
        throwNoEntry();
    return *m_tracks[m_index];
}

} // namespace zorvpp
