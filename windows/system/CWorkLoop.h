#pragma once

#include "core/runtime/Mutex.h"
#include "windows/messaging/CWindowTimer.h"
#include "windows/system/CWorkerManager.h"
#include "windows/system/DelegateList.h"
#include "windows/system/IAction.h"
#include "windows/system/ISystem.h"
#include "windows/system/IWin32SystemMessageHandler.h"
#include "windows/system/IWorkLoopListener.h"

#include <atomic>
#include <deque>
#include <optional>

namespace orlo::win32 {

/// No window handles this message: it only ends a wait for the next one.
inline constexpr UINT WM_SYSTEM_WAKEUP = WM_USER + 0x14D;

/// The period of the work loop's timer, in milliseconds, for the period that is asked for.
int timerIntervalFor(int wantedInterval);

/// The part of the system object that runs workers, messages, actions and idle handlers.
class CWorkLoop : public CWorkerManager, public virtual ISystem, public CWindowTimer::ITimerListener {
public:
    void work() override;
    int getInterval() const override;
    void addManager(IWorkerManager& manager) override;
    void removeManager(IWorkerManager& manager) override;

    void addWorker(IWorker& worker) override;
    void addStrongWorker(IWorker& worker) override;
    void removeWorker(IWorker& worker) override;
    void updateWorker(IWorker& worker) override;

    DelegateList& getIdleHandlers() override { return m_idleHandlers; }
    void run() override;
    void processNextMessage() override;
    bool processPendingMessage() override;
    void queueAction(P<IAction> action) override;
    void quit() override;
    bool isQuitting() const override { return m_isQuitting; }
    void setUseWindowTimer(bool use) override;
    void addWorkLoopListener(IWorkLoopListener& listener) override { m_listeners.addWeak(listener); }
    void addStrongWorkLoopListener(IWorkLoopListener& listener) override { m_listeners.add(&listener); }
    void removeWorkLoopListener(IWorkLoopListener& listener) override { m_listeners.remove(listener); }

    void onTimer(CWindowTimer&) override { work(); }

    /// The handler is not kept alive. Handlers are added and removed on the loop's thread only.
    void addMessageHandler(IWin32SystemMessageHandler& handler) { m_messageHandlers.addWeak(handler); }
    void removeMessageHandler(IWin32SystemMessageHandler& handler) { m_messageHandlers.remove(handler); }

    /// Asks the handlers, the last added first, until one consumes the message.
    virtual bool preTranslateMessage(MSG& message);

protected:
    /// Makes the hidden windows on the calling thread, and starts the timer.
    CWorkLoop();

    /// Stops the timer and lets go of workers and listeners. The final class calls this while it is still whole.
    void shutDown();

    /// The system object's one lock.
    const Mutex& getMutex() const { return m_mutex; }

private:
    void openWindows();
    void closeWindows();

    void runWorkers();
    bool handleWaitingMessages();
    bool runActions();
    P<IAction> takeAction();
    bool isTick(const MSG& message) const;

    /// A single pass, or the tick's pass over all that was waiting when it began.
    enum class Pass { single, drain };

    /// The wParam of the wake-up message that ends the tick's pass.
    static constexpr WPARAM kDrainMarkParam = 1;

    LPARAM postDrainMark();
    static bool isDrainMark(const MSG& message);

    /// Outside `run`, the queue is the host's: a pump takes only what it hands to a procedure, and stops at the
    /// first message that is for the thread's own loop, WM_QUIT included.
    bool ownsQueue() const;
    bool isOursToTake(const MSG& message, Pass pass) const;
    void noteQuit(const MSG& message);

    /// Empty when no message that is ours to take comes first.
    std::optional<MSG> pollMessage(Pass pass);
    bool handlePendingMessage();
    void handlePolled(MSG& message);
    void handleAwaited(MSG& message);
    void notifyIdle();

    Mutex m_mutex;
    CWorkerManager m_selfWorkerManager; ///< Serves the loop's own side as a worker.
    TFrailArray<IWin32SystemMessageHandler> m_messageHandlers;
    TFrailArray<IWorkLoopListener> m_listeners;
    std::deque<P<IAction>> m_actions;
    DelegateList m_idleHandlers;
    std::atomic<bool> m_isQuitting = false;
    std::atomic<LPARAM> m_drainMark = 0; ///< The mark of the tick's pass that is running, 0 when none is.
    std::atomic<LPARAM> m_lastDrainMark = 0;
    std::atomic<DWORD> m_drainBegan = 0;  ///< The tick count when that pass began.
    std::atomic<DWORD> m_threadInRun = 0; ///< 0 when none is.
    P<CMessageWindow> m_window;
    P<CWindowTimer> m_timer;
};

} // namespace orlo::win32
