#pragma once

#include <cstddef>

namespace orlo {

/// What the process holds of memory, in bytes, for tests that bound it. Under Windows these are the private pages
/// that it has committed, and the busy blocks of all its heaps. Natively both are what the sanitizer's allocator has
/// handed out and not taken back, since it keeps what is freed aside for a while and maps memory in large runs.
std::size_t committedBytes();
std::size_t heapBytes();

} // namespace orlo
