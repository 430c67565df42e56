#include "core/errors/CNoSuchObjectError.h"
#include "tests/support/Errors.h"
#include "tests/support/windows/MessageListener.h"
#include "windows/messaging/CMessageWindow.h"
#include "windows/messaging/MessageQueue.h"

#include <thread>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

class MessageWindow : public testing::Test {
protected:
    CAppMessageListener& listen(std::function<void()> handler)
    {
        listeners.push_back(newObject<CAppMessageListener>(std::move(handler)));
        window->addMessageListener(*listeners.back());
        return *listeners.back();
    }

    std::vector<P<CAppMessageListener>> listeners;
    P<CMessageWindow> window = newObject<CMessageWindow>();
    const HWND handle = window->getHandle();
    std::string log;
};

std::string debuggerOutput;

LONG CALLBACK captureDebuggerOutput(EXCEPTION_POINTERS* pointers)
{
    if (pointers->ExceptionRecord->ExceptionCode == static_cast<DWORD>(DBG_PRINTEXCEPTION_C))
        debuggerOutput += reinterpret_cast<const char*>(pointers->ExceptionRecord->ExceptionInformation[1]);
    return EXCEPTION_CONTINUE_SEARCH;
}

TEST_F(MessageWindow, TellsItsOwnListenersLastFirstAndLeavesTheAnswerToWindows)
{
    listen([&] { log += "a"; });
    listen([&] { log += "b"; });
    const P<CMessageWindow> other = newObject<CMessageWindow>();
    other->postMessage(WM_APP, 0, 0);
    window->postMessage(WM_APP, 0, 0);
    pumpLikeAHost();

    EXPECT_EQ(log, "ba");
    EXPECT_FALSE(IsWindowVisible(handle));
    SetWindowTextW(handle, L"title");
    EXPECT_EQ(GetWindowTextLengthW(handle), 5);
}

TEST_F(MessageWindow, LetsAListenerChangeTheList)
{
    listen([&] { log += "a"; });
    listen([&] { log += "b"; });
    listen([&] {
        log += "c";
        window->removeMessageListener(*listeners[1]);
        window->removeMessageListener(*listeners[2]);
        listen([&] { log += "d"; });
    });
    SendMessageW(handle, WM_APP, 0, 0);
    SendMessageW(handle, WM_APP, 0, 0);
    EXPECT_EQ(log, "cada");
}

TEST_F(MessageWindow, OutlivesTheMessageDuringWhichItIsReleased)
{
    listen([&] { log += IsWindow(handle) ? "alive" : "gone"; });
    listen([&] { window.reset(); });
    SendMessageW(handle, WM_APP, 0, 0);
    EXPECT_EQ(log, "alive");
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(MessageWindow, FallsSilentAtOnceWhenAnotherThreadClosesIt)
{
    listen([&] { log += "a"; });
    window->postMessage(WM_APP, 0, 0);
    std::thread([&] {
        window->close();
        window.reset();
    }).join();
    pumpLikeAHost();
    EXPECT_EQ(log, "");
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(MessageWindow, ThrowsIntoOurOwnPumpAndToTheDebuggerInAnyOther)
{
    listen([&] { log += "heard "; });
    listen([] { throw CNoSuchObjectError(L"lost"); });
    window->postMessage(WM_APP, 0, 0);
    EXPECT_EQ(descriptionOf<CNoSuchObjectError>([] {
                  while (const auto message = takePendingMessage())
                      dispatchMessage(*message);
              }),
              L"lost");

    debuggerOutput.clear();
    void* capture = AddVectoredExceptionHandler(TRUE, &captureDebuggerOutput);
    window->postMessage(WM_APP, 0, 0);
    pumpLikeAHost();
    RemoveVectoredExceptionHandler(capture);
    EXPECT_EQ(debuggerOutput, "Exception in a message window: lost\n");
    EXPECT_EQ(log, "heard heard ");
}

TEST_F(MessageWindow, CannotBeMadeUnderAParentThatIsGone)
{
    window.reset();
    EXPECT_EQ(descriptionOf<CError>([&] { newObject<CMessageWindow>(handle); }), L"Error creating window.");
}

} // namespace
} // namespace orlo::win32
