#pragma once

#include <cstddef>
#include <cstdint>

namespace orlo {

/// Room for many small objects that are made together and mostly go together, such as the values read from one
/// document. It hands out room from blocks, the first of 1 KiB and each next one twice as large up to 64 KiB, and
/// gives nothing back by itself: a block returns to the heap once the arena has moved on from it and the last object
/// made in it is gone, on whichever thread that happens. So one object that stays holds its whole block.
///
/// The arena is for one thread at a time; the objects made in it are not bound to any.
class ObjectArena {
public:
    ObjectArena() = default;
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;
    ~ObjectArena() { moveOn(); }

    /// Lets go of the current block, so that the objects made so far free it when they are gone, and starts again with
    /// a small one.
    void moveOn();

private:
    friend class ArenaAllocatable;

    struct Block;

    /// A document of a few values takes little, and a large one takes few blocks.
    static constexpr std::size_t kFirstBlockSize = 1024;
    static constexpr std::size_t kLargestBlockSize = 64 * 1024;

    /// Room of `size` bytes, a multiple of 8, within the current or a new block; null when it is too large for one.
    /// Throws std::bad_alloc.
    void* allocate(std::size_t size, Block*& block);
    /// One object of the block is gone.
    static void release(Block& block);
    void leaveBlock();

    Block* m_block = nullptr;
    std::byte* m_next = nullptr;
    std::size_t m_free = 0;
    /// The objects made in the current block.
    std::int32_t m_made = 0;
    std::size_t m_nextBlockSize = kFirstBlockSize;
};

/// Asks for room in an arena for an object and, right behind it, bytes that live and go with it.
struct TrailingRoom {
    ObjectArena& arena;
    std::size_t byteCount;
};

/// A base for classes whose objects may lie in an ObjectArena: `newObjectAt<T>(arena, ...)` makes one there, and
/// `newObject` and `new` on the heap as ever. `delete` gives either back. Such objects need at most 8-byte alignment.
class ArenaAllocatable {
public:
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, ObjectArena& arena);
    /// The bytes start at the object's address plus `trailingOffset(size)`.
    static void* operator new(std::size_t size, TrailingRoom& room);
    static void operator delete(void* object) noexcept;
    /// These two serve a constructor that throws.
    static void operator delete(void* object, ObjectArena& arena) noexcept;
    static void operator delete(void* object, TrailingRoom& room) noexcept;

    /// Every room, and so every object, starts at a multiple of this.
    static constexpr std::size_t kAlignment = 8;

    /// Rounds up to a multiple of kAlignment: where the trailing bytes of an object of `size` bytes start.
    static constexpr std::size_t trailingOffset(std::size_t size)
    {
        return (size + kAlignment - 1) / kAlignment * kAlignment;
    }
};

} // namespace orlo
