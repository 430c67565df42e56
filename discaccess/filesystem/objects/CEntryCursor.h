/*
 * Lets a cursor act as a file object by forwarding questions to entry(), the one method through
 * which a subclass says where it stands. The subclass moves in next() and returns its current
 * object from entry(), or calls throwNoEntry() there, so the forwarding methods need no check of
 * their own.
 */
#pragma once

#include "core/errors/CInvalidObjectStateError.h"
#include "data/filesystem/IFileObjectCursor.h"
#include "discaccess/CBase.h"

namespace zorvpp {

/// A cursor that answers for the entry on which it stands. While it stands on none, the operations of a file object
/// throw CInvalidObjectStateError.
class CEntryCursor : public CBase, public virtual orlo::IFileObjectCursor {
public:
    // entry() is asked anew on each call, so the answers follow the cursor as it moves.
    bool isFolder() const override { return entry().isFolder(); }
    bool isFile() const override { return entry().isFile(); }
    bool isContainer() const override { return entry().isContainer(); }
    // A subclass can replace this with an answer that needs no entry, as CDataDiscFileObjectCursor
    // does.
    bool hasSubFolders() const override { return entry().hasSubFolders(); }
    bool isFileSystemAncestor() const override { return entry().isFileSystemAncestor(); }
    String getName() const override { return entry().getName(); }
    std::uint64_t getSize() const override { return entry().getSize(); }
    std::int64_t getLastAccessTime() const override { return entry().getLastAccessTime(); }
    std::int64_t getLastWriteTime() const override { return entry().getLastWriteTime(); }
    std::int64_t getCreationTime() const override { return entry().getCreationTime(); }
    // The entry decides what becomes of a change. A CReadOnlyFileObject ignores it, so the call
    // then returns without effect, yet it still throws when there is no entry.
    void setCreationTime(std::int64_t time) override { entry().setCreationTime(time); }
    std::uint32_t getFlags() const override { return entry().getFlags(); }
    void setFlags(std::uint32_t flags) override { entry().setFlags(flags); }
    P<IURI> getURI() const override { return entry().getURI(); }
    P<IURI> getIconURI(bool open) const override { return entry().getIconURI(open); }
    String getTypeDescription() const override { return entry().getTypeDescription(); }

protected:
    /// Calls throwNoEntry() when there is none.
    virtual orlo::IFileObject& entry() const = 0;

    // Being noreturn, it lets entry() go straight on to its dereference after the check, with no
    // value to return on the failing branch.
    [[noreturn]] void throwNoEntry() const
    {
        throw orlo::CInvalidObjectStateError(L"The cursor stands on no entry", this);
    }
};

} // namespace zorvpp
