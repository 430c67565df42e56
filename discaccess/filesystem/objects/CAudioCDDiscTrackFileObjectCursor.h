#pragma once

#include "discaccess/discs/IDisc.h"
#include "discaccess/filesystem/objects/CEntryCursor.h"

#include <vector>

namespace zorvpp {

/// Walks the track files of an audio CD.
class CAudioCDDiscTrackFileObjectCursor final : public CEntryCursor {
public:
    /// Starts before the first of all tracks.
    explicit CAudioCDDiscTrackFileObjectCursor(const IDisc& disc);
    /// Stands on the track that the URI names, and has no other.
    CAudioCDDiscTrackFileObjectCursor(const IDisc& disc, const IURI& uri);

    bool next() override;
    P<orlo::IFileObjectCursor> createChildCursor() const override { return nullptr; }

private:
    orlo::IFileObject& entry() const override;

    std::vector<P<orlo::IFileObject>> m_tracks;
    int m_index = -1;
};

} // namespace zorvpp
