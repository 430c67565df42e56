#pragma once

#include "core/memory/CMemoryBlockBase.h"

namespace orlo {

class CMemoryManager;

/// A block from a memory manager's pool, to which it returns when its last reference goes. While in use it keeps the
/// manager alive. Its capacity is a power of two; growing beyond the largest size class throws CCastError.
class CCachedMemoryBlock final : public CMemoryBlockBase {
public:
    /// The capacity is 2^(sizeClass + 1).
    CCachedMemoryBlock(CMemoryManager& manager, int size, int sizeClass);
    ~CCachedMemoryBlock() override;

    void release() const override;
    void reallocate(int capacity) override;

    int getSizeClass() const { return m_sizeClass; }

private:
    friend class CMemoryManager;

    int m_sizeClass;
    /// Null while the block lies in a free list.
    P<CMemoryManager> m_manager;
    CCachedMemoryBlock* m_next = nullptr;
};

} // namespace orlo
