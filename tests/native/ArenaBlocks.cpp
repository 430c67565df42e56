#include "core/platform/ArenaBlocks.h"

#include <new>

namespace orlo {

// The sanitizers' allocators keep each size apart by themselves, and see every block as one allocation of its own.
void* allocateArenaBlock(std::size_t size)
{
    return ::operator new(size);
}

void freeArenaBlock(void* block) noexcept
{
    ::operator delete(block);
}

} // namespace orlo
