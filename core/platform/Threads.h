#pragma once

#include "core/object/P.h"

#include <cstdint>

namespace orlo {

class IMutexFactory;
class ISimpleThreadLocalStorageFactory;

P<IMutexFactory> createMutexFactory();
P<ISimpleThreadLocalStorageFactory> createSimpleThreadLocalStorageFactory();

/// No two running threads share an id, but that of an ended thread may be used again.
std::uint64_t currentThreadId();

/// Lets other threads run for about a millisecond.
void yieldThread();

} // namespace orlo
