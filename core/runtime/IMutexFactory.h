#pragma once

#include "core/object/P.h"
#include "core/runtime/IMutex.h"

namespace orlo {

/// Makes the operating system's mutexes.
class IMutexFactory : public virtual IBase {
public:
    /// Returns a mutex for the threads of this process.
    virtual P<IMutex> createMutex() = 0;
    /// Returns the mutex that all processes know by `name`. Throws `CException` when the system refuses.
    virtual P<IMutex> createGlobalMutex(const String& name) = 0;
};

/// The process-wide factory. It outlives the registry of process-wide objects.
const P<IMutexFactory>& getMutexFactory();

} // namespace orlo
