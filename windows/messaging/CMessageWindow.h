#pragma once

#include "core/containers/TFrailArray.h"
#include "core/object/CObject.h"
#include "core/object/P.h"

#include <windows.h>

namespace orlo::win32 {

class CWindowClass;

/// A hidden window that receives messages, broadcasts included, for an object without a user interface. It belongs to
/// the thread that makes it, and delivers only while that thread handles its messages. Other threads may post to it
/// and close it. When the library is unloaded, every window is closed before any process-wide object goes.
class CMessageWindow : public CObject {
public:
    class IMessageListener : public virtual IBase {
    public:
        /// Sees every message before its default handling. An exception leaves the library's own message pump when
        /// that took the message from the queue; otherwise it is written to the debugger's output.
        virtual void onMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    };

    /// Throws CError when the window cannot be created.
    explicit CMessageWindow(HWND parent = nullptr);
    CMessageWindow(const CMessageWindow&) = delete;
    CMessageWindow& operator=(const CMessageWindow&) = delete;
    ~CMessageWindow() override;

    HWND getHandle() const { return m_handle; }

    /// The listener is not kept alive: remove it before it dies. The last one added is called first, and listeners may
    /// be added and removed during a call.
    void addMessageListener(IMessageListener& listener);
    void removeMessageListener(IMessageListener& listener);

    void postMessage(UINT message, WPARAM wParam, LPARAM lParam) const;

    /// Ends the delivery of messages and destroys the window. A thread other than the window's own calls this before
    /// it lets go of the object; the window then goes when its thread next handles messages.
    void close();

protected:
    virtual LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend class CWindowClass;

    TFrailArray<IMessageListener> m_listeners;
    const P<CWindowClass> m_class;
    const HWND m_handle;
};

} // namespace orlo::win32
