#pragma once

#include "core/object/CObject.h"
#include "core/text/String.h"
#include "windows/machine/IWin32Service.h"
#include "windows/machine/ServiceCalls.h"

namespace orlo::win32 {

/// A service of the local machine, by name. It holds no handle between operations.
class CService final : public CObject, public virtual IWin32Service {
public:
    explicit CService(const String& name, const ServiceCalls& calls = {});

    bool Start() override;
    bool Stop() override;
    ServiceState getState(bool wait, std::uint32_t timeout) override;
    Answer isRunning() override;
    Answer isStopped() override;
    std::uint32_t getLastError() const override { return m_lastError; }

private:
    struct Handles {
        ServiceHandle manager;
        ServiceHandle service;
    };

    std::optional<Handles> open(const char* operation, DWORD managerAccess, DWORD serviceAccess);
    std::optional<Handles> openForControl();
    bool launch(SC_HANDLE service);
    bool halt(SC_HANDLE service);

    ServiceStatus query(SC_HANDLE service);
    /// When time runs out, gives the last state that was seen in time.
    ServiceState awaitSettledState(SC_HANDLE service, std::chrono::milliseconds timeout);

    template <class... Values>
    void trace(const char* format, const Values&... values) const;
    /// Keeps the error, traces the text and returns false.
    template <class... Values>
    bool fail(DWORD error, const char* format, const Values&... values);

    const String m_name;
    const ServiceCalls m_calls;
    std::uint32_t m_lastError = ERROR_SUCCESS;
};

} // namespace orlo::win32
