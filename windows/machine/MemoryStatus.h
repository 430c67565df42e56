#pragma once

#include <cstdint>

namespace orlo {

/// The address space of this process and the memory of the machine, in bytes.
struct MemoryStatus {
    std::uint64_t totalVirtual = 0;
    std::uint64_t availableVirtual = 0;
    std::uint64_t totalPhysical = 0;
    std::uint64_t availablePhysical = 0;
};

} // namespace orlo
