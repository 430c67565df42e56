#include "windows/machine/DependentServices.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orlo::win32 {
namespace {

using std::chrono::milliseconds;

/// In the order in which they are to be stopped. Nothing when Windows does not tell.
std::optional<std::vector<std::wstring>> listActiveDependents(const ServiceCalls& calls, SC_HANDLE service)
{
    DWORD size = 0;
    DWORD count = 0;
    std::vector<std::wstring> names;
    if (calls.enumDependentServices(service, SERVICE_ACTIVE, nullptr, 0, &size, &count))
        return names;
    if (GetLastError() != ERROR_MORE_DATA)
        return std::nullopt;

    // The names lie behind the records, in the same buffer.
    std::vector<ENUM_SERVICE_STATUSW> buffer(size / sizeof(ENUM_SERVICE_STATUSW) + 1);
    if (!calls.enumDependentServices(service, SERVICE_ACTIVE, buffer.data(), size, &size, &count))
        return std::nullopt;
    for (DWORD index = 0; index < count; ++index)
        names.emplace_back(buffer[index].lpServiceName);
    return names;
}

template <class TimeLeft>
bool stopInTime(const ServiceCalls& calls, SC_HANDLE service, TimeLeft timeLeft)
{
    std::optional<ServiceStatus> status = calls.requestStop(service);
    while (status && status->state != ServiceState::stopped) {
        const milliseconds left = timeLeft();
        if (left <= milliseconds::zero())
            return false;
        calls.pause(std::min(status->waitHint, left));
        status = calls.query(service);
    }
    return status.has_value();
}

} // namespace

bool stopDependentServices(const ServiceCalls& calls, SC_HANDLE manager, SC_HANDLE service, milliseconds budget)
{
    const auto timeLeft = [&, start = calls.getTickCount()] { return budget - calls.since(start); };
    const auto names = listActiveDependents(calls, service);
    return names && std::ranges::all_of(*names, [&](const std::wstring& name) {
               const ServiceHandle dependent = calls.open(manager, name.c_str(), SERVICE_STOP | SERVICE_QUERY_STATUS);
               return dependent && stopInTime(calls, dependent.get(), timeLeft);
           });
}

} // namespace orlo::win32
