#include "core/memory/ObjectArena.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace orlo {

struct alignas(ObjectArena::kAlignment) ObjectArena::Block {
    /// Starts so high that rooms released while the arena fills the block cannot bring it to zero; moving on takes
    /// away what the arena did not hand out.
    static constexpr std::int32_t kUnmade = 1 << 30;

    std::atomic<std::int32_t> count = kUnmade;
};

void ObjectArena::moveOn()
{
    leaveBlock();
    m_nextBlockSize = kFirstBlockSize;
}

void ObjectArena::leaveBlock()
{
    if (!m_block)
        return;
    const std::int32_t unmade = Block::kUnmade - m_made;
    if (m_block->count.fetch_sub(unmade) == unmade)
        ::operator delete(m_block);
    m_block = nullptr;
    m_next = nullptr;
    m_free = 0;
    m_made = 0;
}

ObjectArena::Room ObjectArena::allocate(std::size_t size)
{
    if (size > kLargestRoom)
        return {nullptr, nullptr};
    size = roundUp(size);
    if (size > m_free) {
        leaveBlock();
        const std::size_t blockSize = std::max(m_nextBlockSize, roundUp(sizeof(Block)) + size);
        void* const room = ::operator new(blockSize);
        m_block = ::new (room) Block;
        m_next = static_cast<std::byte*>(room) + roundUp(sizeof(Block));
        m_free = blockSize - roundUp(sizeof(Block));
        m_nextBlockSize = std::min(2 * m_nextBlockSize, kLargestBlockSize);
    }
    void* const bytes = m_next;
    m_next += size;
    m_free -= size;
    ++m_made;
    return {bytes, m_block};
}

void ObjectArena::release(Block& block) noexcept
{
    if (block.count.fetch_sub(1) == 1)
        ::operator delete(&block);
}

} // namespace orlo
