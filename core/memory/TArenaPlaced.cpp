#include "core/memory/TArenaPlaced.h"

#include <new>

namespace orlo {
namespace {

/// Where an object came from, right before it: its block, or null for the heap.
struct alignas(ObjectArena::kAlignment) Header {
    ObjectArena::Block* block;
};
static_assert(sizeof(Header) == ArenaPlacement::kHeaderSize);

void* behind(Header* header, ObjectArena::Block* block)
{
    header->block = block;
    return header + 1;
}

} // namespace

void* ArenaPlacement::place(std::size_t size, ObjectArena& arena)
{
    const ObjectArena::Room room = arena.allocate(sizeof(Header) + size);
    if (!room.bytes)
        return behind(static_cast<Header*>(::operator new(sizeof(Header) + size)), nullptr);
    return behind(static_cast<Header*>(room.bytes), room.block);
}

void* ArenaPlacement::place(std::size_t size, TrailingRoom& room)
{
    const std::size_t offset = ObjectArena::roundUp(size);
    void* const object = place(offset + room.byteCount, room.arena);
    room.bytes = static_cast<std::byte*>(object) + offset;
    return object;
}

void ArenaPlacement::remove(void* object) noexcept
{
    if (!object)
        return;
    Header* const header = static_cast<Header*>(object) - 1;
    if (header->block)
        ObjectArena::release(*header->block);
    else
        ::operator delete(header);
}

} // namespace orlo
