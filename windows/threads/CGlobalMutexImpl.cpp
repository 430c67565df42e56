#include "windows/threads/CGlobalMutexImpl.h"

#include "core/errors/CException.h"
#include "windows/support/WideText.h"

namespace orlo::win32 {

CGlobalMutexImpl::CGlobalMutexImpl(const String& name)
    : m_name(name)
    , m_mutex(CreateMutexW(nullptr, FALSE, WideText(name).get()))
{
    if (!m_mutex)
        throw CException("Error createing global mutex " + name);
}

void CGlobalMutexImpl::lock()
{
    if (!tryLock(INFINITE))
        throw CException("Error locking global mutex " + m_name);
}

void CGlobalMutexImpl::unlock()
{
    ReleaseMutex(m_mutex.get());
}

bool CGlobalMutexImpl::tryLock(std::uint32_t timeoutMs)
{
    const DWORD result = WaitForSingleObject(m_mutex.get(), timeoutMs);
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

} // namespace orlo::win32
