/*
 * Implements mutexes, thread-local slots and a few thread calls on the standard library and
 * pthreads. Callers get a factory from one of the two create functions and make their mutexes or
 * slots through it; the concrete classes stay private to this code.
 */
#include "core/platform/Threads.h"

#include "core/errors/CMethodNotImplementedError.h"
#include "core/runtime/IMutexFactory.h"
#include "core/runtime/ISimpleThreadLocalStorageFactory.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace orlo {
namespace {

class CNativeMutex final : public CObject, public virtual IMutex {
public:
    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }
    // The argument has no effect: the answer comes at once, without waiting.
    bool tryLock(std::uint32_t) override { return m_mutex.try_lock(); }

private:
    // Recursive, so a thread may lock again what it already holds, and must then unlock it as many
    // times.
    std::recursive_mutex m_mutex;
};

class CNativeMutexFactory final : public CObject, public virtual IMutexFactory {
public:
    P<IMutex> createMutex() override { return newObject<CNativeMutex>(); }

    /// No portable code asks for a named mutex.
    P<IMutex> createGlobalMutex(const String&) override { throw CMethodNotImplementedError("createGlobalMutex", this); }
};

class CNativeSlot final : public CObject, public virtual ISimpleThreadLocalStorage {
public:
    // The key has no destructor function, so a thread's value is not freed when the thread ends.
    // Whoever sets a value keeps ownership of it.
    CNativeSlot() { pthread_key_create(&m_key, nullptr); }
    ~CNativeSlot() override { pthread_key_delete(m_key); }

    void setValue(void* value) override { pthread_setspecific(m_key, value); }
    // Null on a thread that has not set a value.
    void* getValue() const override { return pthread_getspecific(m_key); }

private:
    pthread_key_t m_key{};
};

class CNativeSlotFactory final : public CObject, public virtual ISimpleThreadLocalStorageFactory {
public:
    P<ISimpleThreadLocalStorage> create() override { return newObject<CNativeSlot>(); }
};

} // namespace

P<IMutexFactory> createMutexFactory()
{
    return newObject<CNativeMutexFactory>();
}

P<ISimpleThreadLocalStorageFactory> createSimpleThreadLocalStorageFactory()
{
    return newObject<CNativeSlotFactory>();
}

std::uint64_t currentThreadId()
{
    // Unique among running threads only; the system may use the value again after a thread has
    // ended.
    return pthread_self();
}

void yieldThread()
{
    // A real sleep, so that a loop that polls through this call does not keep the processor busy.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace orlo
