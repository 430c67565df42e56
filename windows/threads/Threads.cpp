#include "core/platform/Threads.h"

#include "windows/threads/CMutexFactory.h"
#include "windows/threads/CSimpleThreadLocalStorageFactory.h"

#include <windows.h>

namespace orlo {

P<IMutexFactory> createMutexFactory()
{
    return newObject<win32::CMutexFactory>();
}

P<ISimpleThreadLocalStorageFactory> createSimpleThreadLocalStorageFactory()
{
    return newObject<win32::CSimpleThreadLocalStorageFactory>();
}

std::uint64_t currentThreadId()
{
    return GetCurrentThreadId();
}

void yieldThread()
{
    SleepEx(1, TRUE);
}

} // namespace orlo
