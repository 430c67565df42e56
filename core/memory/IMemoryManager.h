#pragma once

#include "core/memory/IMemoryBlock.h"
#include "core/object/P.h"

namespace orlo {

/// Hands out memory blocks and reuses those that were released. Any thread may allocate and release.
class IMemoryManager : public virtual IBase {
public:
    /// A block of this size, with any content. Throws CInvalidArgError for a negative size.
    virtual P<IMemoryBlock> allocate(int size) = 0;

    /// Frees the blocks that wait for reuse.
    virtual void clear() = 0;

    /// A measure of the blocks that wait for reuse: each counts with half its capacity.
    virtual std::uint32_t getCachedBytes() const = 0;
};

/// A new manager that pools blocks of less than 2^30 bytes.
P<IMemoryManager> createMemoryManager();

} // namespace orlo
