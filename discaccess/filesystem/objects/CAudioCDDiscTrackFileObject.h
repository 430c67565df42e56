#pragma once

#include "discaccess/discs/IDisc.h"
#include "discaccess/filesystem/objects/CReadOnlyFileObject.h"

namespace orlo {
class IFileType;
}

namespace zorvpp {

/// The file that stands for an audio track, such as Track03.cda. All have the same made-up size and date.
class CAudioCDDiscTrackFileObject final : public CReadOnlyFileObject {
public:
    /// `track` counts from 1.
    CAudioCDDiscTrackFileObject(const IDisc& disc, int track);
    /// Takes the URI's file name on trust.
    CAudioCDDiscTrackFileObject(const IDisc& disc, const IURI& uri);

    bool isFile() const override { return true; }
    bool isContainer() const override { return false; }
    String getName() const override { return m_name; }
    std::uint64_t getSize() const override;
    std::int64_t getLastAccessTime() const override { return getCreationTime(); }
    std::int64_t getLastWriteTime() const override { return getCreationTime(); }
    std::int64_t getCreationTime() const override;
    P<IURI> getURI() const override;
    P<IURI> getIconURI(bool open) const override;
    String getTypeDescription() const override;

private:
    /// Null when the system knows none.
    P<orlo::IFileType> findFileType() const;

    const P<IURI> m_root;
    const String m_name;
};

} // namespace zorvpp
