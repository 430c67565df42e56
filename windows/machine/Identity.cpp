#include "windows/machine/Identity.h"

#include "core/errors/CException.h"
#include "windows/support/EntryPoint.h"
#include "windows/support/SystemLibrary.h"
#include "windows/support/Win32Error.h"
#include "windows/support/WindowsVersion.h"

#include <vector>

#define SECURITY_WIN32
#include <security.h>

namespace orlo::win32 {
namespace {

String readLocaleName(const char* function, const char* failure)
{
    const auto getName = findEntryPoint<decltype(GetUserDefaultLocaleName)>(L"kernel32.dll", function);
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (!getName || getName(name, LOCALE_NAME_MAX_LENGTH) <= 0)
        throw CException(failure);
    return String::fromWChars(name);
}

decltype(GetUserNameExW)* findGetUserNameEx()
{
    // The module stays loaded for good.
    const HMODULE module = isWindowsVersionAtLeast(5, 0) ? loadSystemLibrary(L"secur32.dll").release() : nullptr;
    return findEntryPoint<decltype(GetUserNameExW)>(module, "GetUserNameExW");
}

/// Reads the text of a function that, given too little room, fails with `tooSmall` and reports the size it needs.
template <class Char, class Call>
String readName(Call call, DWORD tooSmall)
{
    constexpr DWORD kUsualSize = 256;
    DWORD size = kUsualSize;
    std::vector<Char> name(size + 1);
    if (call(name.data(), &size))
        return name.data();
    if (GetLastError() == tooSmall) {
        name.resize(size + 1);
        if (call(name.data(), &size))
            return name.data();
    }
    throwWin32Error(GetLastError());
}

} // namespace

String getUserLanguage()
{
    return readLocaleName("GetUserDefaultLocaleName", "Unable to determine the user language of the system");
}

String getSystemLanguage()
{
    return readLocaleName("GetSystemDefaultLocaleName", "Unable to determine the system language of the system");
}

String getComputerName()
{
    wchar_t name[MAX_PATH];
    DWORD length = MAX_PATH;
    return GetComputerNameW(name, &length) ? String::fromWChars(name, static_cast<int>(length)) : String();
}

String getUserName()
{
    static const auto getUserNameEx = findGetUserNameEx();
    if (!getUserNameEx)
        return getPlainUserName();
    return readName<wchar_t>([](wchar_t* name, DWORD* size) { return getUserNameEx(NameSamCompatible, name, size); },
                             ERROR_MORE_DATA);
}

String getPlainUserName()
{
    return readName<char>(GetUserNameA, ERROR_INSUFFICIENT_BUFFER);
}

} // namespace orlo::win32
