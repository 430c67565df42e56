#include "core/memory/ObjectArena.h"

#include "core/platform/ArenaBlocks.h"

#include <algorithm>
#include <new>

namespace orlo {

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
        freeBlock(*m_block);
    m_block = nullptr;
    m_next = nullptr;
    m_free = 0;
    m_made = 0;
}

ObjectArena::Room ObjectArena::allocateInNewBlock(std::size_t size)
{
    if (size > kLargestRoom)
        return {nullptr, nullptr};
    leaveBlock();
    const std::size_t blockSize = std::max(m_nextBlockSize, roundUp(sizeof(Block)) + size);
    void* const room = allocateArenaBlock(blockSize);
    m_block = ::new (room) Block;
    m_next = static_cast<std::byte*>(room) + roundUp(sizeof(Block));
    m_free = blockSize - roundUp(sizeof(Block));
    m_nextBlockSize = std::min(2 * m_nextBlockSize, kLargestBlockSize);
    return take(size);
}

void ObjectArena::freeBlock(Block& block) noexcept
{
    block.~Block();
    freeArenaBlock(&block);
}

} // namespace orlo
