#include "windows/machine/DllVersion.h"

#include "windows/support/EntryPoint.h"
#include "windows/support/Handles.h"
#include "windows/support/WideText.h"

#include <shlwapi.h>

namespace orlo::win32 {

std::uint32_t getDllVersion(const String& name)
{
    const ModuleHandle dll(LoadLibraryW(WideText(name).get()));
    const auto getVersion = findEntryPoint<HRESULT WINAPI(DLLVERSIONINFO*)>(dll.get(), "DllGetVersion");
    DLLVERSIONINFO info{};
    info.cbSize = sizeof info;
    return getVersion && getVersion(&info) == S_OK ? packDllVersion(info.dwMajorVersion, info.dwMinorVersion) : 0;
}

std::uint32_t ShellDllVersion::get() const
{
    constexpr std::uint32_t kFirstVersion = packDllVersion(4, 0);
    if (m_version == kNotRead) {
        const std::uint32_t version = getDllVersion(m_name);
        m_version = version != 0 ? version : kFirstVersion;
    }
    return m_version;
}

} // namespace orlo::win32
