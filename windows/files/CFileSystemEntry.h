#pragma once

#include "core/io/IURI.h"
#include "core/object/CObject.h"
#include "data/filesystem/IFileObject.h"
#include "windows/files/FolderSearch.h"

#include <optional>

namespace orlo::win32 {

/// What the file objects and the cursors of the local file system share: an entry as Windows once listed it. The two
/// setters change it on disk and here, or throw as throwWin32Error does. It belongs to one thread at a time, which must
/// have initialised COM to ask for icons.
class CFileSystemEntry : public CObject, public virtual IFileObject {
public:
    bool isFolder() const override { return isDirectory(m_data); }
    bool isFile() const override { return !isFolder(); }
    bool isContainer() const override { return isFolder(); }
    bool hasSubFolders() const override { return isContainer(); }
    bool isFileSystemAncestor() const override { return isContainer(); }
    String getName() const override { return m_data.cFileName; }
    std::uint64_t getSize() const override { return sizeOf(m_data); }
    std::int64_t getLastAccessTime() const override;
    std::int64_t getLastWriteTime() const override;
    std::int64_t getCreationTime() const override;
    void setCreationTime(std::int64_t time) override;
    std::uint32_t getFlags() const override;
    void setFlags(std::uint32_t flags) override;
    P<IURI> getIconURI(bool open) const override;

    /// Returns the entry's new attributes.
    static DWORD setFileFlags(const IURI& uri, std::uint32_t flags);
    static void setFileCreationTime(const IURI& uri, std::int64_t time);

protected:
    /// From now on the object describes this entry.
    void show(const FindData& data);

private:
    FindData m_data{};
    mutable std::optional<P<IURI>> m_openIcon;
    mutable std::optional<P<IURI>> m_closedIcon;
};

} // namespace orlo::win32
