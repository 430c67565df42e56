#pragma once

#include <windows.h>

namespace orlo::win32 {

/// The pause of a polling loop. Unlike IThreadManager::yield it runs no queued asynchronous calls.
inline void sleepOneMillisecond()
{
    Sleep(1);
}

} // namespace orlo::win32
