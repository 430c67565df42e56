#pragma once

#include "core/io/IResetableStream.h"

#include <cstdint>

namespace orlo {

/// A stream that can go to any position.
class ISeekableStream : public virtual IResetableStream {
public:
    virtual void seek(std::int64_t position) = 0;
    /// Goes to the size plus `offset`, so a negative offset lands before the end.
    virtual void seekFromEnd(std::int64_t offset) = 0;
    /// Goes to the position plus `offset`.
    virtual void seekRelative(std::int64_t offset) = 0;
};

} // namespace orlo
