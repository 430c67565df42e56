#pragma once

#include "data/filesystem/IFileObject.h"
#include "discaccess/CBase.h"

namespace zorvpp {

/// What the roots, the entries and the tracks of discs answer alike.
class CReadOnlyFileObject : public CBase, public virtual orlo::IFileObject {
public:
    bool isFolder() const override { return !isFile() && isContainer(); }
    bool hasSubFolders() const override { return true; }
    bool isFileSystemAncestor() const override { return true; }
    void setCreationTime(std::int64_t) override {}
    std::uint32_t getFlags() const override { return kReadOnly; }
    void setFlags(std::uint32_t) override {}
};

} // namespace zorvpp
