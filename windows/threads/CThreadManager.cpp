#include "windows/threads/CThreadManager.h"

#include "core/runtime/CGlobalObjFactory.h"
#include "windows/support/Handles.h"
#include "windows/threads/CThreadImpl.h"

#include <bit>
#include <limits>

#include <tlhelp32.h>

namespace orlo::win32 {
namespace {

constexpr std::uint64_t kUnknownTime = std::numeric_limits<std::uint64_t>::max();

std::uint64_t creationTimeOf(DWORD threadId)
{
    const KernelHandle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, threadId));
    FILETIME creation;
    FILETIME unused;
    if (!thread || !GetThreadTimes(thread.get(), &creation, &unused, &unused, &unused))
        return kUnknownTime;

    const auto time = std::bit_cast<std::uint64_t>(creation);
    return time == 0 ? kUnknownTime : time;
}

/// 0 when no thread of the process can be dated.
DWORD findOldestThread()
{
    const FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;

    DWORD oldest = 0;
    std::uint64_t earliest = kUnknownTime;
    for (bool found = snapshot && Thread32First(snapshot.get(), &entry); found;
         found = Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID != GetCurrentProcessId())
            continue;
        if (const std::uint64_t time = creationTimeOf(entry.th32ThreadID); time < earliest) {
            earliest = time;
            oldest = entry.th32ThreadID;
        }
    }
    return oldest;
}

P<IThreadManager> createThreadManager()
{
    return newObject<CThreadManager>();
}

} // namespace

P<IThread> CThreadManager::createThread(Delegate target)
{
    return newObject<CThreadImpl>(std::move(target));
}

void CThreadManager::yield(bool pause)
{
    SleepEx(pause ? 1 : 0, /*bAlertable=*/TRUE);
}

void CThreadManager::sleep(std::uint32_t milliseconds)
{
    SleepEx(milliseconds, /*bAlertable=*/FALSE);
}

std::uint64_t CThreadManager::getCurrentThreadId() const
{
    return GetCurrentThreadId();
}

bool CThreadManager::isMainThread() const
{
    if (m_mainThreadId == 0)
        m_mainThreadId = findOldestThread();
    return m_mainThreadId == getCurrentThreadId();
}

} // namespace orlo::win32

const orlo::P<orlo::IThreadManager>& orlo::getThreadManager()
{
    return globalObject<win32::createThreadManager>();
}
