#include "core/platform/ArenaBlocks.h"

#include <atomic>
#include <cstdint>
#include <new>

#include <windows.h>

namespace orlo {
namespace {

// The module holds the heap from its first block until its statics are destroyed, and each block holds it while it
// lives; the last to let go destroys it. So a block that outlives the statics, kept by an object that goes after
// them, still goes back to its heap, and a module that is unloaded leaves no heap behind. No block is made once the
// statics are being destroyed.
constinit HANDLE g_heap = nullptr;
constinit std::atomic<std::int32_t> g_holders = 0;

void letGo() noexcept
{
    if (g_holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
        HeapDestroy(g_heap);
}

struct ModuleHold {
    ModuleHold()
    {
        g_heap = HeapCreate(0, 0, 0);
        if (!g_heap)
            throw std::bad_alloc();
        g_holders = 1;
    }
    ModuleHold(const ModuleHold&) = delete;
    ModuleHold& operator=(const ModuleHold&) = delete;
    ~ModuleHold() { letGo(); }
};

HANDLE blockHeap()
{
    static const ModuleHold hold;
    return g_heap;
}

} // namespace

void* allocateArenaBlock(std::size_t size)
{
    void* const block = HeapAlloc(blockHeap(), 0, size);
    if (!block)
        throw std::bad_alloc();
    g_holders.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void freeArenaBlock(void* block) noexcept
{
    HeapFree(g_heap, 0, block);
    letGo();
}

} // namespace orlo
