#include "windows/machine/ServiceCalls.h"

namespace orlo::win32 {
namespace {

template <class Record>
ServiceStatus toStatus(const Record& record)
{
    return {ServiceState{record.dwCurrentState}, std::chrono::milliseconds(record.dwWaitHint)};
}

} // namespace

ServiceHandle ServiceCalls::connect(DWORD access) const
{
    return {openSCManager(nullptr, nullptr, access), closeServiceHandle};
}

ServiceHandle ServiceCalls::open(SC_HANDLE manager, const wchar_t* name, DWORD access) const
{
    return {openService(manager, name, access), closeServiceHandle};
}

std::optional<ServiceStatus> ServiceCalls::query(SC_HANDLE service) const
{
    SERVICE_STATUS_PROCESS record{};
    DWORD needed = 0;
    if (!queryServiceStatusEx(service, SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&record), sizeof record,
                              &needed))
        return std::nullopt;
    return toStatus(record);
}

std::optional<ServiceStatus> ServiceCalls::requestStop(SC_HANDLE service) const
{
    SERVICE_STATUS record{};
    if (!controlService(service, SERVICE_CONTROL_STOP, &record))
        return std::nullopt;
    return toStatus(record);
}

} // namespace orlo::win32
