#include "windows/messaging/MessageQueue.h"

#include "windows/messaging/CWindowClass.h"

namespace orlo::win32 {
std::optional<MSG> takePendingMessage()
{
    MSG message;
    return PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) ? std::optional(message) : std::nullopt;
}

std::optional<MSG> takeNextMessage()
{
    constexpr BOOL kFailed = -1;
    MSG message;
    return GetMessageW(&message, nullptr, 0, 0) != kFailed ? std::optional(message) : std::nullopt;
}

std::optional<MSG> peekPendingMessage()
{
    MSG message;
    return PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) ? std::optional(message) : std::nullopt;
}

std::optional<MSG> takePeekedMessage(const MSG& peeked)
{
    // Messages of one kind leave the queue in order, so the first that passes this filter is the one that was peeked.
    MSG message;
    if (!PeekMessageW(&message, peeked.hwnd, peeked.message, peeked.message, PM_REMOVE))
        return std::nullopt;
    return message;
}

void waitForMessage()
{
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

bool isForAProcedure(const MSG& message)
{
    return message.hwnd || (message.message == WM_TIMER && message.lParam != 0);
}

void dispatchMessage(const MSG& message)
{
    TranslateMessage(&message);
    if (!CWindowClass::deliverDirectly(message))
        DispatchMessageW(&message);
}

} // namespace orlo::win32
