/*
 * Measures the process's memory in two ways: by stepping through the address space and adding up
 * the committed private regions, and by walking the heaps and adding up the blocks in use.
 */
#include "tests/support/ProcessMemory.h"

#include <vector>

#include <windows.h>

namespace orlo {
namespace {

std::size_t busyBytesOf(HANDLE heap)
{
    std::size_t bytes = 0;
    // The lock keeps other threads from changing the heap during the walk. A heap that cannot be
    // locked counts as 0.
    if (!HeapLock(heap))
        return 0;
    // HeapWalk starts at the first block only if the entry is zeroed, and goes on from the entry
    // it filled last.
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            bytes += entry.cbData;
    }
    HeapUnlock(heap);
    return bytes;
}

} // namespace

std::size_t committedBytes()
{
    std::size_t bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const std::byte* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            bytes += region.RegionSize;
        const std::byte* const next = static_cast<const std::byte*>(region.BaseAddress) + region.RegionSize;
        // Ends the walk if the address fails to advance, as when it wraps at the top of the
        // address space.
        if (next <= at)
            break;
        at = next;
    }
    return bytes;
}

std::size_t heapBytes()
{
    // Another thread may make a heap between the two calls.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t bytes = 0;
    for (const HANDLE heap : heaps)
        bytes += busyBytesOf(heap);
    return bytes;
}

} // namespace orlo
