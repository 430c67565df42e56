#include "windows/threads/CSimpleThreadLocalStorage.h"

#include <new>

namespace orlo::win32 {

CSimpleThreadLocalStorage::CSimpleThreadLocalStorage()
    : m_slot(TlsAlloc())
{
    if (!m_slot)
        throw std::bad_alloc();
}

} // namespace orlo::win32
