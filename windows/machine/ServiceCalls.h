#pragma once

#include "windows/machine/IWin32Service.h"

#include <chrono>
#include <memory>
#include <optional>
#include <type_traits>

#include <windows.h>

#include <winsvc.h>

namespace orlo::win32 {

/// A service or the service control manager.
using ServiceHandle = std::unique_ptr<std::remove_pointer_t<SC_HANDLE>, decltype(&CloseServiceHandle)>;

struct ServiceStatus {
    ServiceState state = ServiceState::unknown;
    /// How long the service expects a pending state to last. It may be any number.
    std::chrono::milliseconds waitHint{};
};

/// All that service control asks of Windows. An operation that gives nothing leaves its reason in GetLastError().
struct ServiceCalls {
    decltype(&OpenSCManagerW) openSCManager = OpenSCManagerW;
    decltype(&OpenServiceW) openService = OpenServiceW;
    decltype(&CloseServiceHandle) closeServiceHandle = CloseServiceHandle;
    decltype(&QueryServiceStatusEx) queryServiceStatusEx = QueryServiceStatusEx;
    decltype(&StartServiceW) startService = StartServiceW;
    decltype(&ControlService) controlService = ControlService;
    decltype(&EnumDependentServicesW) enumDependentServices = EnumDependentServicesW;
    decltype(&GetTickCount) getTickCount = GetTickCount;
    decltype(&Sleep) sleep = Sleep;
    decltype(&OutputDebugStringW) outputDebugString = OutputDebugStringW;

    ServiceHandle connect(DWORD access) const;
    ServiceHandle open(SC_HANDLE manager, const wchar_t* name, DWORD access) const;
    std::optional<ServiceStatus> query(SC_HANDLE service) const;
    std::optional<ServiceStatus> requestStop(SC_HANDLE service) const;

    /// The time that has passed since a tick count.
    std::chrono::milliseconds since(DWORD start) const { return std::chrono::milliseconds(getTickCount() - start); }
    void pause(std::chrono::milliseconds time) const { sleep(static_cast<DWORD>(time.count())); }
};

} // namespace orlo::win32
