// A service that does nothing but run until it is told to stop.

#include <windows.h>

#include <winsvc.h>

namespace {

SERVICE_STATUS_HANDLE statusHandle = nullptr;
HANDLE stopRequested = nullptr;

void report(DWORD state)
{
    SERVICE_STATUS status{};
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = state;
    status.dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP : 0;
    SetServiceStatus(statusHandle, &status);
}

// The stop is answered as pending. The last status follows from the service's own thread a moment later, once the
// answer has gone back: as soon as the service is stopped, the manager may drop its line to this process, and an
// answer still under way would come back to the caller as a broken pipe.
void WINAPI onControl(DWORD control)
{
    if (control != SERVICE_CONTROL_STOP)
        return;
    report(SERVICE_STOP_PENDING);
    SetEvent(stopRequested);
}

void WINAPI onStart(DWORD, wchar_t** arguments)
{
    stopRequested = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    statusHandle = RegisterServiceCtrlHandlerW(arguments[0], onControl);
    report(SERVICE_RUNNING);
    WaitForSingleObject(stopRequested, INFINITE);
    Sleep(100);
    report(SERVICE_STOPPED);
}

} // namespace

int main()
{
    // A service that has its process to itself need not know its name.
    wchar_t noName[] = L"";
    const SERVICE_TABLE_ENTRYW services[] = {{noName, onStart}, {}};
    return StartServiceCtrlDispatcherW(services) ? 0 : 1;
}
