#include "windows/messaging/CWindowTimer.h"

#include "core/containers/FirstFailure.h"
#include "core/errors/CInvalidArgError.h"
#include "core/runtime/Localize.h"

#include <optional>

namespace orlo::win32 {

CWindowTimer::CWindowTimer(HWND parent, int intervalMs)
    : CMessageWindow(parent)
{
    setInterval(intervalMs);
}

void CWindowTimer::setInterval(int milliseconds)
{
    if (milliseconds < 0) {
        throw CInvalidArgError(
            localize(L"orlo.win32.CWindowTimer.IntervalGEZero", L"window timer intervals have to be >=0"));
    }
    m_intervalMs = milliseconds;
    if (m_isRunning)
        start();
}

void CWindowTimer::start()
{
    stop();
    m_isRunning = SetTimer(getHandle(), TIMER_ID, static_cast<UINT>(m_intervalMs), nullptr) != 0;
}

void CWindowTimer::stop()
{
    if (std::exchange(m_isRunning, false))
        KillTimer(getHandle(), TIMER_ID);
    discardQueuedTicks();
}

void CWindowTimer::addTimerListener(ITimerListener& listener)
{
    m_timerListeners.addWeak(listener);
}

void CWindowTimer::removeTimerListener(ITimerListener& listener)
{
    m_timerListeners.remove(listener);
}

LRESULT CWindowTimer::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_TIMER)
        return CMessageWindow::windowProc(message, wParam, lParam);

    if (m_isRunning && wParam == TIMER_ID) {
        discardQueuedTicks();
        FirstFailure failure;
        for (const P<ITimerListener>& listener : m_timerListeners.lastToFirst())
            failure.run([&] { listener->onTimer(*this); });
        failure.rethrow();
    }
    return 0;
}

void CWindowTimer::discardQueuedTicks() const
{
    // WM_QUIT passes every filter, and belongs to the thread's message loop.
    std::optional<int> exitCode;
    MSG message;
    while (PeekMessageW(&message, getHandle(), WM_TIMER, WM_TIMER, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            exitCode = static_cast<int>(message.wParam);
    }
    if (exitCode)
        PostQuitMessage(*exitCode);
}

} // namespace orlo::win32
