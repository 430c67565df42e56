#include "windows/messaging/CWindowClass.h"

#include "core/errors/CError.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "core/runtime/Localize.h"
#include "windows/messaging/CMessageWindow.h"
#include "windows/support/DebugOutput.h"
#include "windows/support/Handles.h"
#include "windows/support/WideText.h"

#include <algorithm>
#include <cstdlib>

namespace orlo::win32 {
namespace {

constexpr UINT kCloseTimeoutMs = 100;

P<CWindowClass> createWindowClass()
{
    return newObject<CWindowClass>();
}

/// A static that is made after the registry of process-wide objects, and therefore destroyed before it.
struct CloseAtUnload {
    ~CloseAtUnload() { windowClass->closeAll(); }

    P<CWindowClass> windowClass;
};

bool isOnThisThread(HWND handle)
{
    return GetWindowThreadProcessId(handle, nullptr) == GetCurrentThreadId();
}

void destroyOrAskOwner(HWND handle)
{
    if (isOnThisThread(handle))
        DestroyWindow(handle);
    else
        PostMessageW(handle, WM_CLOSE, 0, 0);
}

/// An answer also shows that the window's thread is back in its message loop, and so out of this module.
bool closeAndWait(HWND handle)
{
    return SendMessageTimeoutW(handle, WM_CLOSE, 0, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG, kCloseTimeoutMs, nullptr) != 0;
}

/// Waits for one of the objects, and answers meanwhile what other threads send to this thread's windows: the thread
/// that is awaited may be waiting for such an answer.
template <std::size_t count>
DWORD waitAnsweringSentMessages(const HANDLE (&objects)[count])
{
    for (;;) {
        const DWORD result = MsgWaitForMultipleObjectsEx(count, objects, INFINITE, QS_SENDMESSAGE, 0);
        if (result != WAIT_OBJECT_0 + count)
            return result;
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

} // namespace

const P<CWindowClass>& CWindowClass::get()
{
    const P<CWindowClass>& windowClass = globalObject<createWindowClass>();
    static const CloseAtUnload closeAtUnload{windowClass};
    return windowClass;
}

bool CWindowClass::deliverDirectly(const MSG& message)
{
    const bool isForTimerCallback = message.message == WM_TIMER && message.lParam != 0;
    if (isForTimerCallback || GetWindowLongPtrW(message.hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&procedure))
        return false;

    get()->deliver(message.hwnd, message.message, message.wParam, message.lParam);
    return true;
}

HWND CWindowClass::createWindow(HWND parent)
{
    WNDCLASSW description{};
    description.lpfnWndProc = &DefWindowProcW;
    description.hInstance = m_module;
    description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW);
    description.lpszClassName = kName;
    RegisterClassW(&description);

    const HWND handle = CreateWindowExW(0, kName, L"", WS_POPUP, 0, 0, 0, 0, parent, nullptr, m_module, nullptr);
    if (!handle)
        throw CError(localize(L"orlo.gui.win32.CreateWindowError", L"Error creating window."));
    return handle;
}

void CWindowClass::attach(CMessageWindow& window)
{
    const CMutexLock lock(m_mutex);
    m_windows.push_back(&window);
    SetWindowLongPtrW(window.getHandle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&window));
    SetWindowLongPtrW(window.getHandle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure));
}

void CWindowClass::close(CMessageWindow& window)
{
    if (detach(window))
        destroyOrAskOwner(window.getHandle());
}

void CWindowClass::closeAll()
{
    const std::vector<HWND> handles = detachAll();
    awaitRunningCalls();

    for (const HWND handle : handles) {
        if (isOnThisThread(handle) || !closeAndWait(handle))
            destroyOrAskOwner(handle);
    }
    UnregisterClassW(kName, m_module);
}

LRESULT CALLBACK CWindowClass::procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowClass& self = *get();
    const RunningCall call(self);
    try {
        return self.deliver(handle, message, wParam, lParam);
    } catch (...) {
        reportCurrentException(L"Exception in a message window");
        return 0;
    }
}

LRESULT CWindowClass::deliver(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    const P<CMessageWindow> window = findWindow(handle);
    return window ? window->windowProc(message, wParam, lParam) : DefWindowProcW(handle, message, wParam, lParam);
}

P<CMessageWindow> CWindowClass::findWindow(HWND handle) const
{
    const CMutexLock lock(m_mutex);
    return reinterpret_cast<CMessageWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

bool CWindowClass::detach(CMessageWindow& window)
{
    const CMutexLock lock(m_mutex);
    const HWND handle = window.getHandle();

    // A window also ends with its thread or its parent, and then its handle may have gone to another.
    if (std::erase(m_windows, &window) == 0
        || GetWindowLongPtrW(handle, GWLP_USERDATA) != reinterpret_cast<LONG_PTR>(&window))
        return false;

    SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcW));
    SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    return true;
}

std::vector<HWND> CWindowClass::detachAll()
{
    const CMutexLock lock(m_mutex);
    std::vector<HWND> handles;
    while (!m_windows.empty()) {
        if (CMessageWindow& window = *m_windows.back(); detach(window))
            handles.push_back(window.getHandle());
    }
    return handles;
}

CWindowClass::RunningCall::RunningCall(CWindowClass& windowClass)
    : m_class(windowClass)
{
    const CMutexLock lock(m_class.m_mutex);
    m_class.m_callingThreads.push_back(GetCurrentThreadId());
}

CWindowClass::RunningCall::~RunningCall()
{
    const CMutexLock lock(m_class.m_mutex);
    std::vector<DWORD>& threads = m_class.m_callingThreads;
    const auto entry = std::ranges::find(threads, GetCurrentThreadId());
    // Only a call takes its own entry away, unless an unload could not wait for its thread. Then the module may be gone
    // while this thread still runs its code, and nothing is safe to do but stop.
    if (entry == threads.end()) {
        outputDebugString(L"A call of a message window's procedure was not counted.\n");
        std::abort();
    }
    threads.erase(entry);
    SetEvent(m_class.m_callEnded.get());
}

void CWindowClass::awaitRunningCalls()
{
    while (const DWORD thread = findOtherCallingThread()) {
        // A thread that has ended, as all others have when the process exits, is in no call any more.
        const KernelHandle handle(OpenThread(SYNCHRONIZE, FALSE, thread));
        const HANDLE ends[] = {m_callEnded.get(), handle.get()};
        if (!handle || waitAnsweringSentMessages(ends) != WAIT_OBJECT_0) {
            const CMutexLock lock(m_mutex);
            std::erase(m_callingThreads, thread);
        }
    }
}

DWORD CWindowClass::findOtherCallingThread() const
{
    const CMutexLock lock(m_mutex);
    const auto found = std::ranges::find_if(m_callingThreads, [](DWORD id) { return id != GetCurrentThreadId(); });
    return found != m_callingThreads.end() ? *found : 0;
}

} // namespace orlo::win32
