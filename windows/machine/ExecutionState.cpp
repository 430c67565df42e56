#include "windows/machine/ExecutionState.h"

#include <windows.h>

namespace orlo::win32 {

bool setExecutionState(ExecutionStateFlags flags)
{
    using enum ExecutionStateFlags;
    const auto when = [flags](ExecutionStateFlags flag, EXECUTION_STATE state) {
        return (flags | flag) == flags ? state : 0;
    };
    const EXECUTION_STATE state = when(continuous, ES_CONTINUOUS) | when(displayRequired, ES_DISPLAY_REQUIRED)
        | when(systemRequired, ES_SYSTEM_REQUIRED);
    return SetThreadExecutionState(state) != 0;
}

} // namespace orlo::win32
