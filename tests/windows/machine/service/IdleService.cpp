// A service that does nothing but run until it is told to stop.

#include <windows.h>

#include <winsvc.h>

namespace {

SERVICE_STATUS_HANDLE statusHandle = nullptr;

void report(DWORD state)
{
    SERVICE_STATUS status{};
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = state;
    status.dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP : 0;
    SetServiceStatus(statusHandle, &status);
}

void WINAPI onControl(DWORD control)
{
    if (control == SERVICE_CONTROL_STOP)
        report(SERVICE_STOPPED);
}

void WINAPI onStart(DWORD, wchar_t** arguments)
{
    statusHandle = RegisterServiceCtrlHandlerW(arguments[0], onControl);
    report(SERVICE_RUNNING);
}

} // namespace

int main()
{
    // A service that has its process to itself need not know its name.
    wchar_t noName[] = L"";
    const SERVICE_TABLE_ENTRYW services[] = {{noName, onStart}, {}};
    return StartServiceCtrlDispatcherW(services) ? 0 : 1;
}
