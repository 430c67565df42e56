#pragma once

#include <cstddef>

namespace orlo {

/// Where the blocks of every ObjectArena come from and go back to: a heap of their own, apart from the one that serves
/// the process's other allocations. A block that one kept value holds for long then lies among other blocks alone,
/// whose room any later block can take, and pins no room within the general heap that the larger allocations around
/// it (a document's text, a vector that grows) would need again.
///
/// Any thread may call either. `allocateArenaBlock` throws std::bad_alloc.
void* allocateArenaBlock(std::size_t size);
void freeArenaBlock(void* block) noexcept;

} // namespace orlo
