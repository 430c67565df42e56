/*
 * Hands a made-up volume notice straight to the windows of the calling thread, so that a test can
 * play drives coming and going.
 */
#pragma once

#include <string_view>

#include <windows.h>

#include <dbt.h>

namespace orlo::win32 {

/// Sends a device message to this thread's windows, as Windows would broadcast it.
inline void broadcastVolumes(WPARAM event, std::string_view letters, DWORD deviceType = DBT_DEVTYP_VOLUME)
{
    DEV_BROADCAST_VOLUME volume{sizeof volume, deviceType, 0, 0, 0};
    // Bit 0 stands for A, so "CD" gives 4 | 8 = 12. The letters must be capitals.
    for (const char letter : letters)
        volume.dbcv_unitmask |= 1u << (letter - 'A');
    MSG message{};
    message.wParam = event;
    message.lParam = reinterpret_cast<LPARAM>(&volume);
    const auto send = [](HWND window, LPARAM context) WINAPI -> BOOL {
        const MSG& sent = *reinterpret_cast<const MSG*>(context);
        // The call returns once the window has answered, so `volume` and `message` outlive their
        // use.
        SendMessageW(window, WM_DEVICECHANGE, sent.wParam, sent.lParam);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), send, reinterpret_cast<LPARAM>(&message));
}

} // namespace orlo::win32
