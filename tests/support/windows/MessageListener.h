#pragma once

#include "windows/messaging/CMessageWindow.h"

#include <functional>

namespace orlo::win32 {

/// Runs a function for each WM_APP message.
class CAppMessageListener final : public CObject, public virtual CMessageWindow::IMessageListener {
public:
    explicit CAppMessageListener(std::function<void()> handler)
        : m_handler(std::move(handler))
    {
    }

    void onMessage(UINT message, WPARAM, LPARAM) override
    {
        if (message == WM_APP)
            m_handler();
    }

private:
    std::function<void()> m_handler;
};

/// Handles the waiting messages as a host's own loop would.
inline void pumpLikeAHost()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

/// Goes on doing so until something has happened, or for 20 seconds.
inline void pumpUntil(const std::function<bool()>& hasHappened)
{
    for (const DWORD start = GetTickCount(); !hasHappened() && GetTickCount() - start < 20'000; pumpLikeAHost())
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
}

} // namespace orlo::win32
