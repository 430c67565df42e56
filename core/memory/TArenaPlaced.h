#pragma once

#include "core/memory/ObjectArena.h"
#include "core/object/P.h"

#include <cstddef>
#include <utility>

namespace orlo {

/// Asks for room in an arena for an object and, right behind it, `byteCount` bytes that live and go with it. Once
/// the room is found, before the object is built, `bytes` points at them.
struct TrailingRoom {
    ObjectArena& arena;
    std::size_t byteCount;
    std::byte* bytes = nullptr;
};

/// Where the objects of every TArenaPlaced class come from and go to. Each lies behind a header that names its block,
/// or null when it came from the heap because it was too large for a block.
class ArenaPlacement {
public:
    /// Room for an object of `size` bytes behind its header. Throws std::bad_alloc.
    static void* place(std::size_t size, ObjectArena& arena)
    {
        const ObjectArena::Room room = arena.allocate(sizeof(Header) + size);
        if (!room.bytes)
            return placeOnTheHeap(size);
        return behind(static_cast<Header*>(room.bytes), room.block);
    }

    static void* place(std::size_t size, TrailingRoom& room)
    {
        const std::size_t offset = ObjectArena::roundUp(size);
        void* const object = place(offset + room.byteCount, room.arena);
        room.bytes = static_cast<std::byte*>(object) + offset;
        return object;
    }

    /// Gives back the room of an object that `place` made.
    static void remove(void* object) noexcept
    {
        if (!object)
            return;
        Header* const header = static_cast<Header*>(object) - 1;
        if (header->block)
            ObjectArena::release(*header->block);
        else
            removeFromTheHeap(header);
    }

private:
    struct alignas(ObjectArena::kAlignment) Header {
        ObjectArena::Block* block;
    };
    static_assert(sizeof(Header) == ObjectArena::kAlignment);

    static void* behind(Header* header, ObjectArena::Block* block)
    {
        header->block = block;
        return header + 1;
    }

    static void* placeOnTheHeap(std::size_t size);
    static void removeFromTheHeap(Header* header) noexcept;
};

/// An object of class T made in an ObjectArena by `newObjectIn<T>(arena, ...)`, or with a TrailingRoom for bytes
/// behind it. Its last release gives its room back. T itself stays a plain class, whose objects on the heap carry
/// nothing of the arena.
template <class T>
class TArenaPlaced final : public T {
public:
    static_assert(alignof(T) <= ObjectArena::kAlignment, "the arena aligns its rooms to ObjectArena::kAlignment");

    using T::T;

    static void* operator new(std::size_t size, ObjectArena& arena) { return ArenaPlacement::place(size, arena); }
    static void* operator new(std::size_t size, TrailingRoom& room) { return ArenaPlacement::place(size, room); }
    static void* operator new(std::size_t size) = delete;
    static void operator delete(void* object) noexcept { ArenaPlacement::remove(object); }
    /// These two serve a constructor that throws.
    static void operator delete(void* object, ObjectArena&) noexcept { ArenaPlacement::remove(object); }
    static void operator delete(void* object, TrailingRoom&) noexcept { ArenaPlacement::remove(object); }
};

/// Makes an object of class T in `place`, an ObjectArena or a TrailingRoom.
template <class T, class Place, class... Args>
P<T> newObjectIn(Place& place, Args&&... args)
{
    return newObjectAt<TArenaPlaced<T>>(place, std::forward<Args>(args)...);
}

} // namespace orlo
