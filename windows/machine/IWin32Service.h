#pragma once

#include "core/object/IBase.h"

#include <cstdint>

namespace orlo::win32 {

/// The states of the service control manager, by its own numbers.
enum class ServiceState : std::uint32_t {
    /// The query failed.
    unknown,
    stopped,
    startPending,
    stopPending,
    running,
    continuePending,
    pausePending,
    paused,
};

/// Controls one Windows service, for one thread at a time. Nothing is thrown: a failure shows in the result and in
/// getLastError(), and is traced to the debugger.
class IWin32Service : public virtual IBase {
public:
    enum class Answer { unknown, yes, no };

    /// True once the service runs. A paused one is stopped first. Each wait for a pending state blocks for up to 30 s.
    virtual bool Start() = 0;
    /// True once the service has stopped. The services that depend on it are stopped first, within 30 s in all.
    virtual bool Stop() = 0;

    /// With `wait`, polls while the state is a pending one, for `timeout` milliseconds but no less than a second.
    virtual ServiceState getState(bool wait, std::uint32_t timeout) = 0;
    /// Every state but `stopped` counts as running.
    virtual Answer isRunning() = 0;
    virtual Answer isStopped() = 0;

    /// The Windows error code of the latest failure, which no success clears; 0 before the first.
    virtual std::uint32_t getLastError() const = 0;
};

} // namespace orlo::win32
