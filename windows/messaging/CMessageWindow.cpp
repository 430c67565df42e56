#include "windows/messaging/CMessageWindow.h"

#include "core/containers/FirstFailure.h"
#include "windows/messaging/CWindowClass.h"

namespace orlo::win32 {

CMessageWindow::CMessageWindow(HWND parent)
    : m_class(CWindowClass::get())
    , m_handle(m_class->createWindow(parent))
{
    m_class->attach(*this);
}

CMessageWindow::~CMessageWindow()
{
    close();
}

void CMessageWindow::addMessageListener(IMessageListener& listener)
{
    m_listeners.addWeak(listener);
}

void CMessageWindow::removeMessageListener(IMessageListener& listener)
{
    m_listeners.remove(listener);
}

void CMessageWindow::postMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    PostMessageW(m_handle, message, wParam, lParam);
}

void CMessageWindow::close()
{
    m_class->close(*this);
}

LRESULT CMessageWindow::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // One listener that fails keeps none of the others from hearing of the message.
    FirstFailure failure;
    for (const P<IMessageListener>& listener : m_listeners.lastToFirst())
        failure.run([&] { listener->onMessage(message, wParam, lParam); });
    failure.rethrow();
    return DefWindowProcW(m_handle, message, wParam, lParam);
}

} // namespace orlo::win32
