#pragma once

#include "discaccess/filesystem/CFileSystemBase.h"

namespace zorvpp {

/// An audio CD as one folder with a file for each track.
class CAudioCDDiscFileSystem final : public CFileSystemBase {
public:
    using CFileSystemBase::CFileSystemBase;

    bool isVolumeID(const String&) const override { return true; }

    /// For the root, a cursor before all tracks; otherwise one that stands on the track which the URI names.
    P<orlo::IFileObjectCursor> createCursor(const IURI& uri) const override;

    /// The root, or the track that a disc-image URI names. Any other URI gives a cursor before all tracks.
    P<orlo::IFileObject> getFileObject(const IURI& uri) const override;

private:
    bool hasPathOfRoot(const IURI& uri) const;
};

} // namespace zorvpp
