#pragma once

#include "core/io/IURI.h"
#include "data/filesystem/IFileObject.h"
#include "windows/shell/CShellFolder.h"
#include "windows/shell/FileDetails.h"

#include <optional>

namespace orlo::win32 {

/// One item of a shell folder. An item of the file system has a "file" URI, and a size and times that are read on
/// first use. Any other has a "shellid" URI and no such details, and its setters throw CReadOnlyError. The object
/// belongs to the thread that made its folder.
class CShellFileObject : public CObject, public virtual IFileObject {
public:
    /// Shows no item when `folder` is null. Throws CError when the folder cannot describe the item.
    CShellFileObject(P<CShellFolder> folder, const CItemIDList& item);

    /// Shows another item from now on. False when that has none of the attributes that matter here.
    bool init(P<CShellFolder> folder, const CItemIDList& item);

    bool isFolder() const override;
    bool isFile() const override { return !isFolder(); }
    bool isContainer() const override { return isFolder(); }
    bool hasSubFolders() const override { return isFolder(); }
    bool isFileSystemAncestor() const override;
    String getName() const override { return m_entry.name; }
    std::uint64_t getSize() const override { return loadFileSystemDetails().size; }
    std::int64_t getLastAccessTime() const override { return loadFileSystemDetails().lastAccessTime; }
    std::int64_t getLastWriteTime() const override { return loadFileSystemDetails().lastWriteTime; }
    std::int64_t getCreationTime() const override { return loadFileSystemDetails().creationTime; }
    void setCreationTime(std::int64_t time) override;
    std::uint32_t getFlags() const override { return m_entry.flags; }
    void setFlags(std::uint32_t flags) override;
    P<IURI> getURI() const override { return m_entry.uri; }
    P<IURI> getIconURI(bool open) const override;
    String getTypeDescription() const override;

protected:
    CShellFileObject() = default;

    /// The item's URI. Throws CInvalidObjectStateError while no item is shown.
    const IURI& currentURI() const;

private:
    /// All that is known of the item shown.
    struct Entry {
        P<CShellFolder> folder;
        P<CItemIDList> item;
        P<IURI> uri;
        String name;
        std::uint32_t attributes = 0;
        std::uint32_t flags = 0;
        mutable std::optional<FileDetails> details;
        mutable std::optional<P<IURI>> closedIcon;
        mutable std::optional<P<IURI>> openIcon;
    };

    const FileDetails& loadFileSystemDetails() const;
    const IURI& writableURI() const;

    Entry m_entry;
};

/// Whether SFGAO attributes make an item a folder. One that can be shown in place, like a document, counts as a file.
bool marksFolder(std::uint32_t attributes);

} // namespace orlo::win32
