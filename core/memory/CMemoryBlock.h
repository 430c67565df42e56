#pragma once

#include "core/memory/CMemoryBlockBase.h"

namespace orlo {

/// A memory block on the heap. It grows to exactly the size that is asked for.
class CMemoryBlock final : public CMemoryBlockBase {
public:
    /// Copies `size` bytes from `source`; without one the bytes have no particular value.
    explicit CMemoryBlock(int size = 0, const void* source = nullptr);

    void reallocate(int capacity) override { resizeBuffer(capacity); }
};

} // namespace orlo
