#include "core/memory/CMemoryManager.h"

#include "core/containers/RangeCheck.h"
#include "core/memory/CCachedMemoryBlock.h"
#include "core/memory/CMemoryBlock.h"

#include <algorithm>
#include <bit>

namespace orlo {

namespace {

int sizeClassOf(int size)
{
    return static_cast<int>(std::bit_width(static_cast<unsigned>(size) / 2));
}

int cachedBytesOf(const CCachedMemoryBlock& block)
{
    return 1 << block.getSizeClass();
}

} // namespace

CMemoryManager::CMemoryManager(int classCount)
    : m_freeLists(static_cast<std::size_t>(std::clamp(classCount, 0, kMaxClassCount)))
{
}

CMemoryManager::~CMemoryManager()
{
    clear();
}

P<IMemoryBlock> CMemoryManager::allocate(int size)
{
    checkNotNegative(size, "CMemoryManager::allocate");
    const int sizeClass = sizeClassOf(size);
    if (sizeClass >= std::ssize(m_freeLists))
        return newObject<CMemoryBlock>(size);

    CCachedMemoryBlock* const block = take(m_freeLists[sizeClass]);
    if (!block)
        return newObject<CCachedMemoryBlock>(*this, size, sizeClass);

    block->m_manager = this;
    block->setSize(size);
    return block;
}

void CMemoryManager::clear()
{
    for (FreeList& list : m_freeLists) {
        const CMutexLock lock(list.mutex);
        while (const CCachedMemoryBlock* block = take(list))
            delete block;
    }
}

std::uint32_t CMemoryManager::getCachedBytes() const
{
    return static_cast<std::uint32_t>(m_cachedBytes.load());
}

void CMemoryManager::recycle(CCachedMemoryBlock& block)
{
    FreeList& list = m_freeLists[block.getSizeClass()];
    const CMutexLock lock(list.mutex);
    block.m_next = std::exchange(list.head, &block);
    atomicAdd(m_cachedBytes, cachedBytesOf(block));
}

CCachedMemoryBlock* CMemoryManager::take(FreeList& list)
{
    const CMutexLock lock(list.mutex);
    CCachedMemoryBlock* const block = list.head;
    if (block) {
        list.head = std::exchange(block->m_next, nullptr);
        atomicSubtract(m_cachedBytes, cachedBytesOf(*block));
    }
    return block;
}

P<IMemoryManager> createMemoryManager()
{
    return newObject<CMemoryManager>();
}

} // namespace orlo
