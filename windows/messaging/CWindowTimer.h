#pragma once

#include "windows/messaging/CMessageWindow.h"

namespace orlo::win32 {

/// A message window that calls its listeners at an interval, while its thread handles messages. Ticks that pile up
/// while the thread is busy collapse into one.
class CWindowTimer final : public CMessageWindow {
public:
    class ITimerListener : public virtual IBase {
    public:
        virtual void onTimer(CWindowTimer& timer) = 0;
    };

    static constexpr UINT_PTR TIMER_ID = 17;

    /// The timer is not started yet.
    explicit CWindowTimer(HWND parent = nullptr, int intervalMs = 0);

    int getInterval() const { return m_intervalMs; }

    /// Restarts a running timer. Throws CInvalidArgError for a negative interval.
    void setInterval(int milliseconds);

    void start();

    /// No tick follows, not even one that is in the queue already.
    void stop();

    /// As for message listeners: not kept alive, and called from the last added to the first.
    void addTimerListener(ITimerListener& listener);
    void removeTimerListener(ITimerListener& listener);

private:
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void discardQueuedTicks() const;

    TFrailArray<ITimerListener> m_timerListeners;
    int m_intervalMs = 0;
    bool m_isRunning = false;
};

} // namespace orlo::win32
