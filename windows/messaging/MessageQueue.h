#pragma once

#include <optional>

#include <windows.h>

/// The steps of a message pump, on the calling thread's queue.
namespace orlo::win32 {

/// Empty when no message is waiting.
std::optional<MSG> takePendingMessage();

/// Waits for a message, which may be WM_QUIT. Empty when the wait fails.
std::optional<MSG> takeNextMessage();

/// Translates and dispatches. What a message window of this module throws reaches the caller.
void dispatchMessage(const MSG& message);

} // namespace orlo::win32
