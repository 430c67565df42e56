/*
 * Provides the process-wide mutex factory and global mutex, each built on first use.
 */
#include "core/runtime/Mutex.h"

#include "core/platform/Threads.h"
#include "core/runtime/IMutexFactory.h"

namespace orlo {

const P<IMutexFactory>& getMutexFactory()
{
    static const P<IMutexFactory> factory = createMutexFactory();
    return factory;
}

P<IMutex> createMutex()
{
    return getMutexFactory()->createMutex();
}

const Mutex& getGlobalMutex()
{
    // Building it calls getMutexFactory, so the factory is complete first and destroyed later.
    static const Mutex mutex;
    return mutex;
}

} // namespace orlo
