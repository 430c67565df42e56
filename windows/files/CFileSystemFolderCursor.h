#pragma once

#include "data/filesystem/IFileObjectCursor.h"
#include "data/filesystem/IListingStatus.h"
#include "windows/files/CFileSystemEntry.h"

namespace orlo::win32 {

/// Lists a local folder in the order of its file system, hidden entries included. A folder that is missing or cannot be
/// read has no entries.
class CFileSystemFolderCursor final : public CFileSystemEntry,
                                      public virtual IFileObjectCursor,
                                      public virtual IListingStatus {
public:
    /// An empty pattern matches every entry.
    CFileSystemFolderCursor(const IURI& folder, const String& pattern);

    P<IURI> getURI() const override;
    String getTypeDescription() const override { return null; }
    bool next() override;
    P<IFileObjectCursor> createChildCursor() const override;
    bool hasFailed() const override { return m_search.hasFailed(); }

private:
    const P<IURI> m_folder;
    FolderSearch m_search;
    bool m_isBeforeFirst = true;
};

} // namespace orlo::win32
