#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace orlo {

/// Room for many small objects that are made together and mostly go together, such as the values read from one
/// document. It hands out room from blocks, the first of 1 KiB and each next one twice as large up to 4 KiB, and gives
/// nothing back by itself: a block returns to the heap of blocks (core/platform/ArenaBlocks.h) once the arena has moved
/// on from it and the last room handed out in it is released, on whichever thread that happens. So one object that
/// stays holds its whole block, at most kLargestBlockSize bytes.
///
/// The arena is for one thread at a time; the rooms handed out are not bound to any.
class ObjectArena {
public:
    /// Every room starts at a multiple of this.
    static constexpr std::size_t kAlignment = 8;
    /// What one room kept alive may hold of the heap.
    static constexpr std::size_t kLargestBlockSize = 4 * 1024;
    /// A larger room would waste too much of a block; `allocate` refuses it.
    static constexpr std::size_t kLargestRoom = kLargestBlockSize / 4;

    struct alignas(kAlignment) Block {
        /// Starts so high that rooms released while the arena fills the block cannot bring it to zero; moving on
        /// takes away what the arena did not hand out.
        static constexpr std::int32_t kUnmade = 1 << 30;

        std::atomic<std::int32_t> count = kUnmade;
    };

    /// A room, and the block that it lies in.
    struct Room {
        void* bytes;
        Block* block;
    };

    ObjectArena() = default;
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;
    ~ObjectArena() { moveOn(); }

    /// Room of at least `size` bytes within the current or a new block; null bytes when `size` is above kLargestRoom.
    /// Each room handed out is released once with `release`. Throws std::bad_alloc.
    Room allocate(std::size_t size)
    {
        size = roundUp(size);
        if (size > m_free || size > kLargestRoom)
            return allocateInNewBlock(size);
        return take(size);
    }

    /// One room of the block is no longer used. Any thread may call it.
    static void release(Block& block) noexcept
    {
        if (block.count.fetch_sub(1) == 1)
            freeBlock(block);
    }

    /// Lets go of the current block, so that the rooms handed out so far free it when they are released, and starts
    /// again with a small one.
    void moveOn();

    /// The block that the latest room lies in, while the arena still hands out rooms from it; null before the first.
    const Block* currentBlock() const { return m_block; }

    /// Rounds up to a multiple of kAlignment.
    static constexpr std::size_t roundUp(std::size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

private:
    static constexpr std::size_t kFirstBlockSize = 1024;

    Room allocateInNewBlock(std::size_t size);
    Room take(std::size_t size)
    {
        void* const bytes = m_next;
        m_next += size;
        m_free -= size;
        ++m_made;
        return {bytes, m_block};
    }
    void leaveBlock();
    static void freeBlock(Block& block) noexcept;

    Block* m_block = nullptr;
    std::byte* m_next = nullptr;
    std::size_t m_free = 0;
    /// The rooms handed out in the current block.
    std::int32_t m_made = 0;
    std::size_t m_nextBlockSize = kFirstBlockSize;
};

} // namespace orlo
