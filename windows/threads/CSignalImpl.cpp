#include "windows/threads/CSignalImpl.h"

#include "windows/support/Win32Error.h"

namespace orlo::win32 {

CSignalImpl::CSignalImpl()
    : m_event(CreateEventW(nullptr, /*bManualReset=*/TRUE, /*bInitialState=*/FALSE, nullptr))
{
    if (!m_event) {
        const DWORD error = GetLastError();
        throwWin32Error(error, L"Error creating event (%ERRORDESC%).");
    }
}

void CSignalImpl::set()
{
    SetEvent(m_event.get());
}

void CSignalImpl::reset()
{
    ResetEvent(m_event.get());
}

bool CSignalImpl::isSet() const
{
    return wait(0);
}

bool CSignalImpl::wait(std::uint64_t milliseconds) const
{
    return WaitForSingleObject(m_event.get(), static_cast<DWORD>(milliseconds)) == WAIT_OBJECT_0;
}

} // namespace orlo::win32
