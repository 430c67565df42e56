#include "windows/threads/CMutexFactory.h"

#include "windows/threads/CGlobalMutexImpl.h"
#include "windows/threads/CMutexImpl.h"

namespace orlo::win32 {

P<IMutex> CMutexFactory::createMutex()
{
    return newObject<CMutexImpl>();
}

P<IMutex> CMutexFactory::createGlobalMutex(const String& name)
{
    return newObject<CGlobalMutexImpl>(name);
}

} // namespace orlo::win32
