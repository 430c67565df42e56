#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"
#include "core/text/String.h"
#include "discaccess/zorv2.h"

#include <cstdint>

namespace orlo {
class IURI;
}

namespace zorvpp {

/// An open disc. It never changes, so any thread may use it. Its operations report no failures of the library.
class IDisc : public virtual orlo::IBase {
public:
    virtual orlo::String getTitle() const = 0;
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
    virtual orlo::P<orlo::IURI> getRootURI() const = 0;
    /// The library's handle, which stays the disc's own.
    virtual ZORV_HANDLE getHandle() const = 0;
};

} // namespace zorvpp
