#pragma once

#include "core/object/CObject.h"
#include "core/runtime/IMutex.h"

#include <windows.h>

namespace orlo::win32 {

/// A mutex over a critical section.
class CMutexImpl final : public CObject, public virtual IMutex {
public:
    CMutexImpl() { InitializeCriticalSection(&m_section); }
    CMutexImpl(const CMutexImpl&) = delete;
    CMutexImpl& operator=(const CMutexImpl&) = delete;
    ~CMutexImpl() override { DeleteCriticalSection(&m_section); }

    void lock() override { EnterCriticalSection(&m_section); }
    void unlock() override { LeaveCriticalSection(&m_section); }
    bool tryLock(std::uint32_t) override { return TryEnterCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

} // namespace orlo::win32
