#include "tests/windows/machine/FakeServiceManager.h"

#include <algorithm>

namespace orlo::win32 {
namespace {

using Service = FakeServiceManager::Service;
using Entry = std::pair<const std::wstring, Service>;

FakeServiceManager* fake = nullptr;

BOOL failWith(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

bool isFailing(const char* function)
{
    return fake->failing == function && fake->elapsed >= fake->failFrom && !failWith(ERROR_ACCESS_DENIED);
}

Entry& entryOf(SC_HANDLE handle)
{
    return *reinterpret_cast<Entry*>(handle);
}

SC_HANDLE opened(void* object)
{
    ++fake->openHandles;
    return static_cast<SC_HANDLE>(object);
}

DWORD stateOf(const Service& service)
{
    if (fake->elapsed - service.pendingSince < service.delay)
        return service.state;
    if (service.state == SERVICE_START_PENDING)
        return SERVICE_RUNNING;
    return service.state == SERVICE_STOP_PENDING ? SERVICE_STOPPED : service.state;
}

template <class Record>
BOOL describe(const Service& service, Record& record)
{
    record.dwCurrentState = stateOf(service);
    record.dwWaitHint = service.waitHint;
    return TRUE;
}

void begin(const wchar_t* control, Entry& entry, DWORD pendingState)
{
    fake->controls += control + entry.first + L", ";
    entry.second.state = pendingState;
    entry.second.pendingSince = fake->elapsed;
}

std::vector<std::wstring*> activeDependents(SC_HANDLE handle)
{
    std::vector<std::wstring*> active;
    for (std::wstring& name : entryOf(handle).second.dependents) {
        if (stateOf(fake->services.at(name)) != SERVICE_STOPPED)
            active.push_back(&name);
    }
    return active;
}

SC_HANDLE WINAPI openSCManager(const wchar_t*, const wchar_t*, DWORD)
{
    return isFailing("OpenSCManager") ? nullptr : opened(fake);
}

SC_HANDLE WINAPI openService(SC_HANDLE, const wchar_t* name, DWORD access)
{
    if (access != SERVICE_QUERY_STATUS && isFailing("OpenService for control"))
        return nullptr;
    return opened(&*fake->services.find(name));
}

BOOL WINAPI closeServiceHandle(SC_HANDLE)
{
    --fake->openHandles;
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL WINAPI queryServiceStatusEx(SC_HANDLE handle, SC_STATUS_TYPE, BYTE* record, DWORD, DWORD*)
{
    return !isFailing("QueryServiceStatusEx")
        && describe(entryOf(handle).second, *reinterpret_cast<SERVICE_STATUS_PROCESS*>(record));
}

BOOL WINAPI startService(SC_HANDLE handle, DWORD, const wchar_t**)
{
    if (isFailing("StartService"))
        return FALSE;
    begin(L"start ", entryOf(handle), SERVICE_START_PENDING);
    return TRUE;
}

BOOL WINAPI controlService(SC_HANDLE handle, DWORD, SERVICE_STATUS* record)
{
    if (isFailing("ControlService"))
        return FALSE;
    if (!activeDependents(handle).empty())
        return failWith(ERROR_DEPENDENT_SERVICES_RUNNING);
    begin(L"stop ", entryOf(handle), SERVICE_STOP_PENDING);
    return describe(entryOf(handle).second, *record);
}

BOOL WINAPI enumDependentServices(SC_HANDLE handle, DWORD, ENUM_SERVICE_STATUSW* records, DWORD size, DWORD* needed,
                                  DWORD* count)
{
    const std::vector<std::wstring*> active = activeDependents(handle);
    *needed = active.size() * sizeof *records;
    if (size < *needed)
        return failWith(ERROR_MORE_DATA);
    *count = active.size();
    for (std::wstring* name : active)
        records++->lpServiceName = name->data();
    return TRUE;
}

DWORD WINAPI getTickCount()
{
    // The count wraps round in the middle of most waits.
    return fake->elapsed - 1500;
}

void WINAPI sleep(DWORD time)
{
    fake->elapsed += std::max<DWORD>(time, 1);
}

void WINAPI outputDebugString(const wchar_t* text)
{
    fake->lastTrace = text;
}

} // namespace

FakeServiceManager::FakeServiceManager()
{
    fake = this;
}

ServiceCalls FakeServiceManager::calls()
{
    return {openSCManager, openService,      closeServiceHandle,    queryServiceStatusEx,
            startService,  controlService,   enumDependentServices, getTickCount,
            sleep,         outputDebugString};
}

} // namespace orlo::win32
