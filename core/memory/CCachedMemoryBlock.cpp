#include "core/memory/CCachedMemoryBlock.h"

#include "core/memory/CMemoryManager.h"
#include "core/object/Cast.h"

#include <algorithm>

namespace orlo {

CCachedMemoryBlock::CCachedMemoryBlock(CMemoryManager& manager, int size, int sizeClass)
    : m_sizeClass(sizeClass)
    , m_manager(&manager)
{
    resizeBuffer(2 << sizeClass);
    setSize(size);
}

CCachedMemoryBlock::~CCachedMemoryBlock() = default;

void CCachedMemoryBlock::release() const
{
    if (atomicDecrement(m_refCount))
        return;

    // Once in the free list the block may be taken by another thread, or be destroyed along with the manager.
    auto& block = const_cast<CCachedMemoryBlock&>(*this);
    const P<CMemoryManager> manager = std::move(block.m_manager);
    manager->recycle(block);
}

void CCachedMemoryBlock::reallocate(int capacity)
{
    if (capacity <= getCapacity()) {
        setSize(std::min(getSize(), capacity));
        return;
    }

    // The other block carries the old buffer back to the pool.
    const P<IMemoryBlock> larger = m_manager->allocate(capacity);
    CCachedMemoryBlock& other = *castOrThrow<CCachedMemoryBlock>(larger);
    tradeBuffers(other);
    std::swap(m_sizeClass, other.m_sizeClass);
}

} // namespace orlo
