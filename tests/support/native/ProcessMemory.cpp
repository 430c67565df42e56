#include "tests/support/ProcessMemory.h"

// The sanitizers' runtimes define it; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace orlo {

std::size_t committedBytes()
{
    return __sanitizer_get_current_allocated_bytes();
}

std::size_t heapBytes()
{
    return __sanitizer_get_current_allocated_bytes();
}

} // namespace orlo
