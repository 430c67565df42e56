#include "windows/machine/OSVersion.h"

#include "core/errors/CException.h"
#include "windows/machine/Hardware.h"
#include "windows/machine/OSDisplayName.h"
#include "windows/support/EntryPoint.h"

namespace orlo::win32 {
namespace {

/// Asks for the long record and then for the short one, which is all that old systems know.
template <class Call>
bool readEitherRecord(OSVERSIONINFOEXW& version, Call call)
{
    for (const DWORD size : {sizeof(OSVERSIONINFOEXW), sizeof(OSVERSIONINFOW)}) {
        version = {};
        version.dwOSVersionInfoSize = size;
        if (call(reinterpret_cast<OSVERSIONINFOW*>(&version)))
            return true;
    }
    return false;
}

bool readOSVersion(OSVERSIONINFOEXW& version)
{
    const auto getTrueVersion = findEntryPoint<LONG WINAPI(OSVERSIONINFOW*)>(L"ntdll.dll", "RtlGetVersion");
    if (getTrueVersion
        && readEitherRecord(version, [=](OSVERSIONINFOW* record) { return getTrueVersion(record) == 0; }))
        return true;
    return readEitherRecord(version, GetVersionExW);
}

DWORD readProduct(const OSVERSIONINFOEXW& version)
{
    DWORD product = PRODUCT_UNDEFINED;
    if (const auto getProductInfo = findEntryPoint<decltype(GetProductInfo)>(L"kernel32.dll", "GetProductInfo"))
        getProductInfo(version.dwMajorVersion, version.dwMinorVersion, 0, 0, &product);
    return product;
}

} // namespace

COSVersionInfo getOSVersion()
{
    OSVERSIONINFOEXW version;
    if (!readOSVersion(version))
        throw CException("Failed to get the version of of the operating system");

    const String name = getOSDisplayName({.version = version,
                                          .architecture = getNativeArchitecture(),
                                          .product = readProduct(version),
                                          .isServer2003R2 = GetSystemMetrics(SM_SERVERR2) != 0});
    return {name, static_cast<int>(version.dwMajorVersion), static_cast<int>(version.dwMinorVersion), 0,
            static_cast<int>(version.dwBuildNumber)};
}

} // namespace orlo::win32
