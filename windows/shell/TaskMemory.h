#pragma once

#include <memory>

#include <objbase.h>

namespace orlo::win32 {

struct TaskMemoryDeleter {
    void operator()(void* block) const { CoTaskMemFree(block); }
};

/// Owns a block of the COM task allocator, which is also the shell's.
template <class T>
using TaskMemory = std::unique_ptr<T, TaskMemoryDeleter>;

} // namespace orlo::win32
