#pragma once

#include "windows/machine/ServiceCalls.h"

namespace orlo::win32 {

/// Stops the active services that depend on `service`, one after the other. Gives up, with false, at the first that
/// cannot be stopped or once they have used up `budget` together.
bool stopDependentServices(const ServiceCalls& calls, SC_HANDLE manager, SC_HANDLE service,
                           std::chrono::milliseconds budget);

} // namespace orlo::win32
