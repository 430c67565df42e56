#pragma once

#include "data/filesystem/IFileObjectCursor.h"
#include "windows/shell/CShellFileObject.h"

#include <deque>

namespace orlo::win32 {

/// Steps through all that the shell shows in a folder, hidden items too, with the computer and the network first. The
/// first step reads the whole folder; later changes are not seen.
class CShellFolderCursor final : public CShellFileObject, public virtual IFileObjectCursor {
public:
    /// Takes a "file" or "shellid" URI and throws CURITypeNotSupportedError for any other, and CError when there is no
    /// such folder. A folder that refuses to be listed gives an empty cursor.
    explicit CShellFolderCursor(const IURI& folder);

    bool next() override;
    P<IFileObjectCursor> createChildCursor() const override;

private:
    void collectItems();

    P<CShellFolder> m_folder;
    /// Null once it has been read.
    ComPtr<IEnumIDList> m_enumerator;
    std::deque<P<CItemIDList>> m_pendingItems;
};

} // namespace orlo::win32
