#pragma once

#include "discaccess/Vocabulary.h"
#include "discaccess/zorv2.h"

#include <cstdint>

namespace zorvpp {

class IFileSystem;

/// An open disc. It never changes, so any thread may use it. Its operations report no failures of the library.
class IDisc : public virtual orlo::IBase {
public:
    virtual String getTitle() const = 0;
    virtual bool isWritable() const = 0;
    /// Whether the disc is blank.
    virtual bool isEmpty() const = 0;
    virtual bool isErasable() const = 0;
    /// Whether the disc exists only as files elsewhere.
    virtual bool isVirtual() const = 0;
    /// 0 for an audio CD.
    virtual std::uint64_t getCapacityBytes() const = 0;
    virtual double getFreeSpaceFraction() const = 0;
    /// The library's code, which getMediumTypeName() names.
    virtual int getMediumType() const = 0;
    /// All callers share the object.
    virtual P<IURI> getRootURI() const = 0;
    /// A new file system, which keeps the disc open. That of a mixed-mode disc shows the data part.
    virtual P<IFileSystem> getFileSystem() const = 0;
    /// The library's handle, which stays the disc's own.
    virtual ZORV_HANDLE getHandle() const = 0;
};

} // namespace zorvpp
