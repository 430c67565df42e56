#pragma once

#include "core/object/CObject.h"
#include "core/runtime/Mutex.h"
#include "windows/support/Handles.h"
#include "windows/support/ThisModule.h"

#include <vector>

#include <windows.h>

namespace orlo::win32 {

class CMessageWindow;

/// This module's class of message windows, and the one way by which Windows calls into them.
///
/// Only its own thread can destroy a window, and a class cannot go while it has windows, but the module may be unloaded
/// on any thread. So the class names Windows' default procedure, and each window is pointed at ours only while it is
/// attached. Any thread can undo that, after which neither window nor class refers to this module's code.
/// What no library survives is being unloaded from within one of its own calls, such as a message that a tick handles.
class CWindowClass final : public CObject {
public:
    static constexpr wchar_t kName[] = L"orlo.win32.CMessageWindow.WindowClass";

    /// The first call arranges that all windows are closed at unload, before any process-wide object is destroyed.
    static const P<CWindowClass>& get();

    /// Hands a message from the queue straight to the message window that it is for, so that what the window throws
    /// has no frame of Windows to cross. Returns false when the message is for something else.
    static bool deliverDirectly(const MSG& message);

    /// Throws CError when the window cannot be created.
    HWND createWindow(HWND parent);

    void attach(CMessageWindow& window);
    void close(CMessageWindow& window);

    /// Closes every window and unregisters the class. Waits for as long as it takes until every other thread that is
    /// in our procedure has left it or ended: none of the library's own procedures runs for longer than a moment, and
    /// the library must not go while one of them still has to return through its code. Meanwhile it answers the
    /// messages that other threads send to the calling thread's windows.
    void closeAll();

private:
    /// A call of our procedure, for its length. The entry that it makes is its own: should it be gone when the call
    /// ends, the process ends.
    class RunningCall {
    public:
        explicit RunningCall(CWindowClass& windowClass);
        RunningCall(const RunningCall&) = delete;
        RunningCall& operator=(const RunningCall&) = delete;
        ~RunningCall();

    private:
        CWindowClass& m_class;
    };

    static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

    LRESULT deliver(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    P<CMessageWindow> findWindow(HWND handle) const;
    bool detach(CMessageWindow& window);
    std::vector<HWND> detachAll();
    void awaitRunningCalls();
    /// 0 when no other thread is in our procedure.
    DWORD findOtherCallingThread() const;

    const HINSTANCE m_module = thisModule();
    Mutex m_mutex;
    std::vector<CMessageWindow*> m_windows;
    std::vector<DWORD> m_callingThreads; ///< A thread once for each of its calls that are running.
    const KernelHandle m_callEnded{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
};

} // namespace orlo::win32
