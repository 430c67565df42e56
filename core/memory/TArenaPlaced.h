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

/// Where the objects of every TArenaPlaced class come from and go to.
class ArenaPlacement {
public:
    /// Each object lies behind a header of this size that names its block.
    static constexpr std::size_t kHeaderSize = ObjectArena::kAlignment;

    /// Room for an object of `size` bytes behind its header: in the arena, or on the heap when it is too large for a
    /// block. Throws std::bad_alloc.
    static void* place(std::size_t size, ObjectArena& arena);
    static void* place(std::size_t size, TrailingRoom& room);
    /// Gives back the room of an object that `place` made.
    static void remove(void* object) noexcept;
};

/// An object of class T made in an ObjectArena by `newObjectIn<T>(arena, ...)`, or with a TrailingRoom for bytes
/// behind it. Its last release gives its room back. T itself stays a plain class, whose objects on the heap
/// carry nothing of the arena.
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
