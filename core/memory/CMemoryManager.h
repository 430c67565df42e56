#pragma once

#include "core/memory/IMemoryManager.h"
#include "core/object/CObject.h"
#include "core/runtime/Mutex.h"

#include <vector>

namespace orlo {

class CCachedMemoryBlock;

/// Keeps released blocks in one free list per size class, each with a lock of its own. Class k serves the sizes from
/// 2^k up to 2^(k+1) - 1, class 0 also the size 0; sizes beyond the last class get a plain block.
class CMemoryManager final : public CObject, public virtual IMemoryManager {
public:
    /// One more, and a capacity would not fit an int.
    static constexpr int kMaxClassCount = 30;

    explicit CMemoryManager(int classCount = kMaxClassCount);
    CMemoryManager(const CMemoryManager&) = delete;
    CMemoryManager& operator=(const CMemoryManager&) = delete;
    ~CMemoryManager() override;

    P<IMemoryBlock> allocate(int size) override;
    void clear() override;
    std::uint32_t getCachedBytes() const override;

private:
    friend class CCachedMemoryBlock;

    struct FreeList {
        Mutex mutex;
        CCachedMemoryBlock* head = nullptr;
    };

    /// Takes over a block that has no reference left.
    void recycle(CCachedMemoryBlock& block);

    /// Null when the list is empty. The block is the caller's, and has no reference yet.
    CCachedMemoryBlock* take(FreeList& list);

    std::vector<FreeList> m_freeLists;
    AtomicCounter m_cachedBytes = 0;
};

} // namespace orlo
