#pragma once

#include <optional>

#include <windows.h>

/// The steps of a message pump, on the calling thread's queue.
namespace orlo::win32 {

/// Empty when no message is waiting.
std::optional<MSG> takePendingMessage();

/// Waits for a message, which may be WM_QUIT. Empty when the wait fails.
std::optional<MSG> takeNextMessage();

/// The message that takePendingMessage() would take, left in the queue. Empty when none is waiting.
std::optional<MSG> peekPendingMessage();

/// Takes the message that peekPendingMessage() gave, which is still the first of its kind. Empty if it has gone.
std::optional<MSG> takePeekedMessage(const MSG& peeked);

/// Returns once a message is waiting, one that was looked at before included.
void waitForMessage();

/// Whether dispatching the message calls a procedure: a window's, or a timer's. Anything else is for the thread's own
/// loop, and dispatching it would lose it.
bool isForAProcedure(const MSG& message);

/// Translates and dispatches. What a message window of this module throws reaches the caller.
void dispatchMessage(const MSG& message);

} // namespace orlo::win32
