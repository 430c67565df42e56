#pragma once

#include "windows/machine/ServiceCalls.h"

#include <map>
#include <string>
#include <vector>

namespace orlo::win32 {

/// A service control manager whose time passes only by sleeping. One may exist at a time.
class FakeServiceManager {
public:
    static constexpr DWORD kForever = 1'000'000'000;

    struct Service {
        DWORD state = SERVICE_STOPPED;
        /// How many milliseconds each pending state lasts.
        DWORD delay = 0;
        DWORD waitHint = 0;
        std::vector<std::wstring> dependents = {};
        DWORD pendingSince = 0;
    };

    FakeServiceManager();
    FakeServiceManager(const FakeServiceManager&) = delete;
    FakeServiceManager& operator=(const FakeServiceManager&) = delete;

    static ServiceCalls calls();

    std::map<std::wstring, Service> services;
    /// The Windows function of this name fails with ERROR_ACCESS_DENIED, once `failFrom` milliseconds have passed.
    std::string failing;
    DWORD failFrom = 0;

    DWORD elapsed = 0;
    int openHandles = 0;
    /// Such as "stop A, start A, ".
    std::wstring controls;
    std::wstring lastTrace;
};

} // namespace orlo::win32
