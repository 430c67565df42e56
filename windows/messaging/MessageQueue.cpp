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

void dispatchMessage(const MSG& message)
{
    TranslateMessage(&message);
    if (!CWindowClass::deliverDirectly(message))
        DispatchMessageW(&message);
}

} // namespace orlo::win32
