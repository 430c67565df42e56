#pragma once

#include "data/filesystem/IFileObjectCursor.h"
#include "discaccess/filesystem/objects/CReadOnlyFileObject.h"

namespace zorvpp {

/// The top folder of a drive or a disc. It has no size, times, flags or type.
class CRootFileObject : public CReadOnlyFileObject {
public:
    bool isFile() const override { return false; }
    bool isContainer() const override { return true; }
    std::uint64_t getSize() const override { return 0; }
    std::int64_t getLastAccessTime() const override { return 0; }
    std::int64_t getLastWriteTime() const override { return 0; }
    std::int64_t getCreationTime() const override { return 0; }
    std::uint32_t getFlags() const override { return 0; }
    String getTypeDescription() const override { return {}; }
};

/// A cursor that stands on a root from the start, and stays there.
template <class Root>
class TRootCursor final : public Root, public virtual orlo::IFileObjectCursor {
public:
    using Root::Root;

    bool next() override { return false; }
    P<orlo::IFileObjectCursor> createChildCursor() const override { return nullptr; }
};

} // namespace zorvpp
