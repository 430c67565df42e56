#include "windows/system/CWorkLoop.h"

#include "windows/messaging/MessageQueue.h"

#include <algorithm>

namespace orlo::win32 {
namespace {

/// Names the calling thread in a variable for the length of a scope.
class ThreadMark {
public:
    explicit ThreadMark(std::atomic<DWORD>& threadId)
        : m_threadId(threadId)
        , m_previous(threadId.exchange(GetCurrentThreadId()))
    {
    }
    ThreadMark(const ThreadMark&) = delete;
    ThreadMark& operator=(const ThreadMark&) = delete;
    ~ThreadMark() { m_threadId = m_previous; }

private:
    std::atomic<DWORD>& m_threadId;
    const DWORD m_previous;
};

} // namespace

int timerIntervalFor(int wantedInterval)
{
    constexpr int kDefaultInterval = 100;
    constexpr int kShortestInterval = 20;
    return wantedInterval == 0 ? kDefaultInterval : std::max(wantedInterval, kShortestInterval);
}

CWorkLoop::CWorkLoop()
{
    openWindows();
}

void CWorkLoop::shutDown()
{
    // No lock: nobody else holds the object, and at process exit the lock may belong to a thread that was killed.
    closeWindows();
    for (const P<IWorker>& worker : getWorkers().firstToLast())
        CWorkerManager::removeWorker(*worker);
    m_listeners.clear();
}

// The timer and its windows

void CWorkLoop::setUseWindowTimer(bool use)
{
    const CMutexLock lock(m_mutex);
    closeWindows();
    if (use)
        openWindows();
}

void CWorkLoop::openWindows()
{
    m_window = newObject<CMessageWindow>();
    m_timer = newObject<CWindowTimer>(m_window->getHandle(), timerIntervalFor(m_selfWorkerManager.getInterval()));
    m_timer->addTimerListener(*this);
    m_timer->start();
}

void CWorkLoop::closeWindows()
{
    if (const P<CWindowTimer> timer = std::move(m_timer))
        timer->close();
    if (const P<CMessageWindow> window = std::move(m_window))
        window->close();
}

// Workers

int CWorkLoop::getInterval() const
{
    const CMutexLock lock(m_mutex);
    return m_selfWorkerManager.getInterval();
}

void CWorkLoop::addManager(IWorkerManager& manager)
{
    const CMutexLock lock(m_mutex);
    m_selfWorkerManager.addManager(manager);
}

void CWorkLoop::removeManager(IWorkerManager& manager)
{
    const CMutexLock lock(m_mutex);
    m_selfWorkerManager.removeManager(manager);
}

void CWorkLoop::addWorker(IWorker& worker)
{
    const CMutexLock lock(m_mutex);
    CWorkerManager::addWorker(worker);
}

void CWorkLoop::addStrongWorker(IWorker& worker)
{
    const CMutexLock lock(m_mutex);
    CWorkerManager::addStrongWorker(worker);
}

void CWorkLoop::removeWorker(IWorker& worker)
{
    const CMutexLock lock(m_mutex);
    CWorkerManager::removeWorker(worker);
}

void CWorkLoop::updateWorker(IWorker& worker)
{
    const CMutexLock lock(m_mutex);
    CWorkerManager::updateWorker(worker);

    // Setting the interval restarts the timer, so frequent updates would keep it from ever ticking.
    const int interval = timerIntervalFor(m_selfWorkerManager.getInterval());
    if (m_timer && m_timer->getInterval() != interval)
        m_timer->setInterval(interval);
}

// The tick

void CWorkLoop::work()
{
    runWorkers();
    const bool hadMessages = handleWaitingMessages();
    const bool hadActions = runActions();
    if (hadMessages || hadActions) {
        const CMutexLock lock(m_mutex);
        m_idleHandlers();
    }
}

void CWorkLoop::runWorkers()
{
    const CMutexLock lock(m_mutex);
    for (const P<IWorker>& worker : getWorkers().lastToFirst()) {
        const CMutexUnlock unlock(m_mutex);
        worker->work();
    }
}

bool CWorkLoop::handleWaitingMessages()
{
    bool handledAny = false;
    while (auto message = pollMessage()) {
        // With workers slower than the timer, each tick would find the next one waiting, until the stack ran out.
        if (isTick(*message))
            continue;
        handlePolled(*message);
        handledAny = true;
    }
    return handledAny;
}

bool CWorkLoop::isTick(const MSG& message) const
{
    if (message.message != WM_TIMER)
        return false;
    const CMutexLock lock(m_mutex);
    return m_timer && message.hwnd == m_timer->getHandle();
}

void CWorkLoop::queueAction(P<IAction> action)
{
    const CMutexLock lock(m_mutex);
    if (action)
        m_actions.push_back(std::move(action));
}

bool CWorkLoop::runActions()
{
    bool ranAny = false;
    while (const P<IAction> action = takeAction()) {
        action->run();
        ranAny = true;
    }
    return ranAny;
}

P<IAction> CWorkLoop::takeAction()
{
    const CMutexLock lock(m_mutex);
    if (m_actions.empty())
        return {};
    P<IAction> action = std::move(m_actions.front());
    m_actions.pop_front();
    return action;
}

// Message pumps

void CWorkLoop::run()
{
    const ThreadMark running(m_threadInRun);
    while (!m_isQuitting) {
        if (!m_idleHandlers.isEmpty() || !m_listeners.isEmpty()) {
            if (handlePendingMessage())
                continue;
            notifyIdle();
        }
        if (auto message = m_isQuitting ? std::nullopt : takeNextMessage())
            handleAwaited(*message);
    }
}

void CWorkLoop::notifyIdle()
{
    const CMutexLock lock(m_mutex);
    m_idleHandlers();
    for (const P<IWorkLoopListener>& listener : m_listeners.firstToLast())
        listener->onIdle();
}

void CWorkLoop::quit()
{
    m_isQuitting = true;
    const CMutexLock lock(m_mutex);
    if (m_window)
        m_window->postMessage(WM_SYSTEM_WAKEUP, 0, 0);
}

void CWorkLoop::processNextMessage()
{
    // The wait is outside the lock, which `quit` needs in order to end it.
    if (auto message = takeNextMessage()) {
        const CMutexLock lock(m_mutex);
        handleAwaited(*message);
    }
}

bool CWorkLoop::processPendingMessage()
{
    const CMutexLock lock(m_mutex);
    return handlePendingMessage();
}

std::optional<MSG> CWorkLoop::pollMessage()
{
    const auto message = takePendingMessage();
    if (!message || message->message != WM_QUIT || m_threadInRun == GetCurrentThreadId())
        return message;

    // The thread's main loop is someone else's, and would never end without this message.
    PostQuitMessage(static_cast<int>(message->wParam));
    return m_hasPutQuitBack.exchange(true) ? std::nullopt : message;
}

bool CWorkLoop::handlePendingMessage()
{
    auto message = pollMessage();
    if (message)
        handlePolled(*message);
    return message.has_value();
}

void CWorkLoop::handlePolled(MSG& message)
{
    if (message.message == WM_QUIT)
        quit();
    if (!preTranslateMessage(message))
        dispatchMessage(message);
}

void CWorkLoop::handleAwaited(MSG& message)
{
    const bool isQuit = message.message == WM_QUIT;
    if (preTranslateMessage(message))
        return;
    dispatchMessage(message);
    if (isQuit)
        quit();
}

bool CWorkLoop::preTranslateMessage(MSG& message)
{
    for (const P<IWin32SystemMessageHandler>& handler : m_messageHandlers.lastToFirst()) {
        if (handler->preTranslateMessage(message))
            return true;
    }
    return false;
}

} // namespace orlo::win32
