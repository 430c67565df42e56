#pragma once

#include <cstdlib>

namespace orlo {

/// Lets a std::unique_ptr own what came from malloc.
struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};

} // namespace orlo
