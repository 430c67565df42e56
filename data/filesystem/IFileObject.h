#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"

#include <cstdint>

namespace orlo {

class IURI;
class String;

/// One entry of a file system. Times are microseconds since 1900-01-01 UTC.
class IFileObject : public virtual IBase {
public:
    /// The bits of getFlags and setFlags.
    static constexpr std::uint32_t kHidden = 1;
    static constexpr std::uint32_t kReadOnly = 2;

    virtual bool isFolder() const = 0;
    virtual bool isFile() const = 0;

    /// Whether the entry can hold entries, as drives and folders do.
    virtual bool isContainer() const = 0;

    virtual bool hasSubFolders() const = 0;

    /// Whether entries of a disk file system can lie below this one.
    virtual bool isFileSystemAncestor() const = 0;

    virtual String getName() const = 0;
    virtual std::uint64_t getSize() const = 0;
    virtual std::int64_t getLastAccessTime() const = 0;
    virtual std::int64_t getLastWriteTime() const = 0;
    virtual std::int64_t getCreationTime() const = 0;
    virtual void setCreationTime(std::int64_t time) = 0;
    virtual std::uint32_t getFlags() const = 0;
    virtual void setFlags(std::uint32_t flags) = 0;

    /// The path of a container's URI ends in "/".
    virtual P<IURI> getURI() const = 0;

    /// The entry's icon, in its open or its closed state; null when it has none.
    virtual P<IURI> getIconURI(bool open) const = 0;

    /// The name of the entry's type, for display; the null string when there is none.
    virtual String getTypeDescription() const = 0;
};

} // namespace orlo
