#include "windows/threads/CThreadImpl.h"

#include "core/errors/CError.h"
#include "windows/support/ThisModule.h"
#include "windows/support/Win32Error.h"
#include "windows/threads/ISignalFactory.h"

#include <iterator>

#include <process.h>

namespace orlo::win32 {
namespace {

int toWin32Priority(ThreadPriority priority)
{
    constexpr int kPriorities[] = {
        THREAD_PRIORITY_IDLE,         THREAD_PRIORITY_LOWEST,  THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_NORMAL,
        THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST, THREAD_PRIORITY_TIME_CRITICAL};
    const auto level = static_cast<std::size_t>(priority);
    return level < std::size(kPriorities) ? kPriorities[level] : THREAD_PRIORITY_NORMAL;
}

[[noreturn]] void throwStartError(DWORD error)
{
    if (error == ERROR_SUCCESS)
        throw CError(L"Error creating thread.");
    throwWin32Error(error, L"Error creating thread (%ERRORDESC%).");
}

} // namespace

CThreadImpl::CThreadImpl(Delegate target)
    : m_storage(getThreadLocalStorageManager())
    , m_done(getSignalFactory()->createSignal())
    , m_target(std::move(target))
    , m_module(retainThisModule())
{
    addRef();
    SetLastError(ERROR_SUCCESS);
    m_handle.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &threadMain, this, 0, &m_id)));
    if (!m_handle) {
        release();
        throwStartError(GetLastError());
    }
}

void CThreadImpl::join(int milliseconds)
{
    if (!m_done->wait(milliseconds == 0 ? ISignal::kForever : static_cast<std::uint64_t>(milliseconds)))
        throw CError(L"timeout for thread join reached");
}

void CThreadImpl::setPriority(ThreadPriority priority)
{
    if (!SetThreadPriority(m_handle.get(), toWin32Priority(priority)))
        throw CError(L"Error setting thread priority");
}

unsigned WINAPI CThreadImpl::threadMain(void* self)
{
    auto* thread = static_cast<CThreadImpl*>(self);
    const HMODULE module = thread->m_module.release();
    thread->m_target();
    thread->m_storage->removeThread();
    thread->m_done->set();
    thread->release();

    // Whoever joined the thread may have let go of the library by now, so there may be no code to return to.
    FreeLibraryAndExitThread(module, 0);
}

} // namespace orlo::win32
