#include "core/memory/ObjectArena.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace orlo {
namespace {

constexpr std::size_t kAlignment = ArenaAllocatable::kAlignment;
/// Objects larger than this come from the heap, so that one of them cannot waste much of a block.
constexpr std::size_t kLargestInBlock = 4 * 1024;

/// Where an object came from, right before it: its block, or null for the heap.
struct alignas(kAlignment) Header {
    void* block;
};
static_assert(sizeof(Header) == kAlignment);

constexpr std::size_t roundUp(std::size_t size)
{
    return ArenaAllocatable::trailingOffset(size);
}

} // namespace

struct alignas(kAlignment) ObjectArena::Block {
    /// Starts so high that objects dying while the arena fills the block cannot bring it to zero; moving on takes
    /// away what the arena did not make.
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

void* ObjectArena::allocate(std::size_t size, Block*& block)
{
    if (size > kLargestInBlock)
        return nullptr;
    if (size > m_free) {
        leaveBlock();
        const std::size_t blockSize = std::max(m_nextBlockSize, roundUp(sizeof(Block)) + size);
        m_nextBlockSize = std::min(2 * m_nextBlockSize, kLargestBlockSize);
        void* const room = ::operator new(blockSize);
        m_block = ::new (room) Block;
        m_next = static_cast<std::byte*>(room) + roundUp(sizeof(Block));
        m_free = blockSize - roundUp(sizeof(Block));
    }
    void* const room = m_next;
    m_next += size;
    m_free -= size;
    ++m_made;
    block = m_block;
    return room;
}

void ObjectArena::release(Block& block)
{
    if (block.count.fetch_sub(1) == 1)
        ::operator delete(&block);
}

void* ArenaAllocatable::operator new(std::size_t size)
{
    auto* const header = static_cast<Header*>(::operator new(sizeof(Header) + size));
    header->block = nullptr;
    return header + 1;
}

void* ArenaAllocatable::operator new(std::size_t size, ObjectArena& arena)
{
    ObjectArena::Block* block = nullptr;
    void* const room = arena.allocate(roundUp(sizeof(Header) + size), block);
    if (!room)
        return operator new(size);
    auto* const header = static_cast<Header*>(room);
    header->block = block;
    return header + 1;
}

void* ArenaAllocatable::operator new(std::size_t size, TrailingRoom& room)
{
    return operator new(trailingOffset(size) + room.byteCount, room.arena);
}

void ArenaAllocatable::operator delete(void* object) noexcept
{
    if (!object)
        return;
    Header* const header = static_cast<Header*>(object) - 1;
    if (header->block)
        ObjectArena::release(*static_cast<ObjectArena::Block*>(header->block));
    else
        ::operator delete(header);
}

void ArenaAllocatable::operator delete(void* object, ObjectArena&) noexcept
{
    operator delete(object);
}

void ArenaAllocatable::operator delete(void* object, TrailingRoom&) noexcept
{
    operator delete(object);
}

} // namespace orlo
