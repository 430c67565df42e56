#pragma once

#include "discaccess/discs/IDisc.h"
#include "discaccess/filesystem/objects/CEntryCursor.h"
#include "discaccess/filesystem/objects/IFileObjectCursor.h"

namespace zorvpp {

/// Walks one folder of a data disc. It goes on describing the last entry that it reached when it has run out or was
/// reset.
class CDataDiscFileObjectCursor final : public CEntryCursor, public virtual zorvpp::IFileObjectCursor {
public:
    /// Throws CZORVPPException if the library cannot list the folder.
    CDataDiscFileObjectCursor(const PC<IDisc>& disc, const IURI& folder);
    CDataDiscFileObjectCursor(PC<IDisc> disc, UniqueHandle cursor);

    bool next() override;
    P<orlo::IFileObjectCursor> createChildCursor() const override;
    bool reset() override;

    bool hasSubFolders() const override { return true; }
    P<IURI> getSourceURI() const override { return entry().getSourceURI(); }

private:
    zorvpp::IFileObject& entry() const override;

    const PC<IDisc> m_disc;
    const UniqueHandle m_cursor;
    P<zorvpp::IFileObject> m_entry;
};

} // namespace zorvpp
