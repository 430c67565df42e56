#pragma once

#include "core/object/IBase.h"
#include "data/values/CDateTime.h"

#include <cstdint>

namespace orlo {

/// The three times of a file, as dates and as values in milliseconds since 1900-01-01 00:00 UTC.
class IFileTimes : public virtual IBase {
public:
    virtual CDateTime getCreationTime() const = 0;
    virtual CDateTime getLastAccessTime() const = 0;
    virtual CDateTime getLastWriteTime() const = 0;

    virtual std::uint64_t getCreationTimeValue() const = 0;
    virtual std::uint64_t getLastAccessTimeValue() const = 0;
    virtual std::uint64_t getLastWriteTimeValue() const = 0;
};

} // namespace orlo
