#pragma once

#include "windows/time/TickDeadline.h"

#include <functional>

namespace orlo::win32 {

/// Waits on the calling thread until `isDone` answers true, and tells whether it did. Each pass lets the system object
/// handle one of the thread's waiting messages, pauses for a millisecond, gives up once the deadline has passed, and
/// otherwise asks `isDone`; where that answers false past the deadline, the wait gives up at once.
///
/// Such a wait that a window procedure runs within another on the same thread asks `isDone` once and handles no
/// message, so that the outer wait goes on and ends in time whatever the procedure waits for. What `isDone` or a
/// procedure throws passes through.
bool waitHandlingMessages(const TickDeadline& deadline, const std::function<bool()>& isDone);

} // namespace orlo::win32
