#include "windows/shell/ShellFileInfo.h"

#include "windows/shell/CItemIDList.h"
#include "windows/support/WideText.h"

namespace orlo::win32 {

std::optional<SHFILEINFOW> getItemInfo(const CItemIDList& list, UINT flags, DWORD wantedAttributes)
{
    SHFILEINFOW info = {};
    info.dwAttributes = wantedAttributes;
    const auto* item = reinterpret_cast<const wchar_t*>(list.getItemIDList());
    if (!item || !SHGetFileInfoW(item, 0, &info, sizeof info, flags | SHGFI_PIDL))
        return std::nullopt;
    return info;
}

std::optional<SHFILEINFOW> getTypeInfo(const String& name, DWORD attributes)
{
    constexpr UINT kFlags = SHGFI_USEFILEATTRIBUTES | SHGFI_TYPENAME | SHGFI_SYSICONINDEX | SHGFI_SMALLICON;
    SHFILEINFOW info = {};
    if (!SHGetFileInfoW(WideText(name).get(), attributes, &info, sizeof info, kFlags))
        return std::nullopt;
    return info;
}

} // namespace orlo::win32
