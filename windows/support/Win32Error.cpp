#include "windows/support/Win32Error.h"

#include "core/errors/CError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/io/IURI.h"
#include "core/object/Cast.h"
#include "windows/support/TUniqueHandle.h"
#include "windows/support/WideText.h"

#include <string_view>

#include <windows.h>

namespace orlo::win32 {
namespace {

std::wstring_view withoutLineBreak(std::wstring_view text)
{
    for (const std::wstring_view lineBreak : {L"\r\n", L"\n"}) {
        if (text.ends_with(lineBreak))
            return text.substr(0, text.size() - lineBreak.size());
    }
    return text;
}

[[noreturn]] void throwFileNotFound(const String& description, const IURI* uri)
{
    if (description->isEmpty())
        throw uri ? CFileNotFoundError(*uri) : CFileNotFoundError();
    throw uri ? CFileNotFoundError(description, *uri) : CFileNotFoundError(description);
}

} // namespace

String systemErrorText(std::uint32_t code)
{
    // Some texts have inserts such as "%1", for which there are no arguments here.
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    TUniqueHandle<wchar_t*, LocalFree> buffer;
    const DWORD length = FormatMessageW(kFlags, nullptr, code, 0, reinterpret_cast<wchar_t*>(buffer.put()), 0, nullptr);
    return fromWideText(withoutLineBreak({buffer.get(), length}));
}

void throwWin32Error(std::uint32_t code, const IBase* subject)
{
    throwWin32Error(code, null, subject);
}

void throwWin32Error(std::uint32_t code, const String& description, const IBase* subject)
{
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
        throwFileNotFound(description, cast<IURI>(subject));

    const String text = systemErrorText(code);
    throw CError(description->isNull() ? text : description.replaceAll(String(L"%ERRORDESC%"), text));
}

} // namespace orlo::win32
