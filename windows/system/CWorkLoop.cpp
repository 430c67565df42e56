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

/// Marks the tick's pass over the messages for its length.
class DrainMark {
public:
    DrainMark(std::atomic<LPARAM>& current, LPARAM mark)
        : m_current(current)
    {
        m_current = mark;
    }
    DrainMark(const DrainMark&) = delete;
    DrainMark& operator=(const DrainMark&) = delete;
    ~DrainMark() { m_current = 0; }

private:
    std::atomic<LPARAM>& m_current;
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
    if (hadMessages || hadActions)
        m_idleHandlers();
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
    // A pump within a tick's own messages leaves the rest to the tick.
    if (m_drainMark != 0)
        return false;

    // Messages that arrive meanwhile, such as those of a window that posts to itself, wait for the next pass. Their
    // time tells them apart too, should a loop within the pass, such as a dialog's, take the mark.
    m_drainBegan = GetTickCount();
    const DrainMark mark(m_drainMark, postDrainMark());
    bool handledAny = false;
    while (auto message = pollMessage(Pass::drain)) {
        if (isDrainMark(*message)) {
            if (message->lParam == m_drainMark)
                break;
            continue;
        }
        // With workers slower than the timer, each tick would find the next one waiting, until the stack ran out.
        if (isTick(*message))
            continue;
        handlePolled(*message);
        handledAny = true;
    }
    return handledAny;
}

LPARAM CWorkLoop::postDrainMark()
{
    const LPARAM mark = ++m_lastDrainMark;
    HWND window = nullptr;
    {
        const CMutexLock lock(m_mutex);
        if (m_window && GetWindowThreadProcessId(m_window->getHandle(), nullptr) == GetCurrentThreadId())
            window = m_window->getHandle();
    }
    // Without a window of its own on this thread, the mark goes to the thread, and only this loop takes it.
    PostMessageW(window, WM_SYSTEM_WAKEUP, kDrainMarkParam, mark);
    return mark;
}

bool CWorkLoop::isDrainMark(const MSG& message)
{
    return message.message == WM_SYSTEM_WAKEUP && message.wParam == kDrainMarkParam;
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
    if (ownsQueue()) {
        if (auto message = takeNextMessage())
            handleAwaited(*message);
        return;
    }
    for (;;) {
        if (const auto head = peekPendingMessage()) {
            if (!isOursToTake(*head, Pass::single))
                return noteQuit(*head);
            if (auto message = takePeekedMessage(*head))
                return handleAwaited(*message);
        }
        waitForMessage();
    }
}

bool CWorkLoop::processPendingMessage()
{
    return handlePendingMessage();
}

bool CWorkLoop::ownsQueue() const
{
    return m_threadInRun == GetCurrentThreadId();
}

bool CWorkLoop::isOursToTake(const MSG& message, Pass pass) const
{
    if (isDrainMark(message))
        return pass == Pass::drain || message.lParam != m_drainMark;
    if (pass == Pass::drain && static_cast<LONG>(message.time - m_drainBegan) > 0)
        return false;
    return ownsQueue() || isForAProcedure(message);
}

void CWorkLoop::noteQuit(const MSG& message)
{
    if (message.message == WM_QUIT && !m_isQuitting)
        quit();
}

std::optional<MSG> CWorkLoop::pollMessage(Pass pass)
{
    const auto head = peekPendingMessage();
    if (!head)
        return std::nullopt;
    // The first message that is not ours stops the pump, so the thread's own loop gets everything in order.
    if (!isOursToTake(*head, pass)) {
        noteQuit(*head);
        return std::nullopt;
    }
    return takePeekedMessage(*head);
}

bool CWorkLoop::handlePendingMessage()
{
    auto message = pollMessage(Pass::single);
    if (message && !isDrainMark(*message))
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
