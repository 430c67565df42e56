#pragma once

#include <windows.h>

namespace orlo::win32 {

/// A moment some milliseconds ahead on the tick count. It stays right across the count's wrap-around, for waits of less
/// than 24 days.
class TickDeadline {
public:
    explicit TickDeadline(DWORD limitMs)
        : m_end(GetTickCount() + limitMs)
    {
    }

    /// Once more than the limit has passed since the deadline was made.
    bool hasPassed() const { return isLater(GetTickCount(), m_end); }

private:
    static bool isLater(DWORD tick, DWORD than) { return static_cast<LONG>(tick - than) > 0; }

    DWORD m_end;
};

} // namespace orlo::win32
