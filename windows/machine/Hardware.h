#pragma once

#include "windows/machine/MemoryStatus.h"

#include <cstdint>

// What Windows knows of the machine that it runs on.
namespace orlo::win32 {

MemoryStatus getMemoryStatus();
std::uint32_t getProcessorCount();

/// One of the PROCESSOR_ARCHITECTURE_ constants: that of the system, not of this process.
std::uint16_t getNativeArchitecture();

bool hasTouchInput();
/// Whether the NID_ flags are those of a touch digitiser that is ready.
bool isTouchDigitizer(int digitizerFlags);

} // namespace orlo::win32
