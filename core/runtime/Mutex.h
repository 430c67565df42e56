#pragma once

#include "core/object/P.h"
#include "core/runtime/IMutex.h"

namespace orlo {

/// Returns a new recursive mutex for the threads of this process.
P<IMutex> createMutex();

/// The mutex that an object embeds.
class Mutex {
public:
    IMutex* get() const { return m_mutex.get(); }
    IMutex* operator->() const { return get(); }

private:
    P<IMutex> m_mutex = createMutex();
};

/// The process-wide mutex. It outlives the registry of process-wide objects.
const Mutex& getGlobalMutex();

/// Holds a mutex for a scope, and keeps it alive that long.
class [[nodiscard]] CMutexLock {
public:
    explicit CMutexLock(IMutex* mutex)
        : m_mutex(mutex)
    {
        m_mutex->lock();
    }

    explicit CMutexLock(const Mutex& mutex)
        : CMutexLock(mutex.get())
    {
    }

    CMutexLock(const CMutexLock&) = delete;
    CMutexLock& operator=(const CMutexLock&) = delete;
    ~CMutexLock() { m_mutex->unlock(); }

private:
    P<IMutex> m_mutex;
};

/// Gives up one level of a held mutex for a scope.
class [[nodiscard]] CMutexUnlock {
public:
    explicit CMutexUnlock(const Mutex& mutex)
        : m_mutex(mutex.get())
    {
        m_mutex->unlock();
    }

    CMutexUnlock(const CMutexUnlock&) = delete;
    CMutexUnlock& operator=(const CMutexUnlock&) = delete;
    ~CMutexUnlock() { m_mutex->lock(); }

private:
    P<IMutex> m_mutex;
};

} // namespace orlo
