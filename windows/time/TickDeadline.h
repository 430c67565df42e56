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
    /// What is left of the limit: none once it has passed.
    DWORD remainingMs() const
    {
        const DWORD now = GetTickCount();
        return isLater(m_end, now) ? m_end - now : 0;
    }

private:
    static bool isLater(DWORD tick, DWORD than) { return static_cast<LONG>(tick - than) > 0; }

    DWORD m_end;
};

} // namespace orlo::win32
