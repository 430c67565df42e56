#include "windows/shell/CShellFolder.h"

#include "core/errors/CError.h"
#include "core/io/IURI.h"
#include "core/text/NumberText.h"
#include "windows/icons/IconURI.h"
#include "windows/shell/ShellFileInfo.h"
#include "windows/shell/ShellOperations.h"
#include "windows/support/WideText.h"
#include "windows/system/WindowsPath.h"

#include <shlobj.h>
#include <shlwapi.h>

namespace orlo::win32 {
namespace {

constexpr int kNoIcon = -1;
constexpr UINT kIconFileCapacity = 2000;

void checkItemQuery(HRESULT result)
{
    if (FAILED(result))
        throw CError(L"Error obtaining shell folder item information.");
}

UINT iconState(bool open)
{
    return open ? GIL_OPENICON : 0;
}

HRESULT parse(IShellFolder& folder, HWND window, std::wstring name, ITEMIDLIST*& list)
{
    return folder.ParseDisplayName(window, nullptr, name.data(), nullptr, &list, nullptr);
}

} // namespace

CShellFolder::CShellFolder(const CItemIDList& list)
    : m_list(newObject<CItemIDList>(list))
    , m_folder(static_cast<IShellFolder*>(bindToFolder(list.getItemIDList(), IID_IShellFolder)))
{
    if (!m_folder)
        throw CError(L"Error binding to shell folder.");
}

ComPtr<IEnumIDList> CShellFolder::enumObjects(HWND window, std::uint32_t flags) const
{
    ComPtr<IEnumIDList> items;
    if (FAILED(m_folder->EnumObjects(window, flags, items.put())))
        throw CError(L"Error enumerating shell folder contents.");
    return items;
}

std::uint32_t CShellFolder::getAttributes(const CItemIDList& item, std::uint32_t mask) const
{
    const ITEMIDLIST* list = item.getItemIDList();
    SFGAOF attributes = mask;
    checkItemQuery(m_folder->GetAttributesOf(1, &list, &attributes));
    // Some folders answer more than they were asked.
    return attributes & mask;
}

String CShellFolder::getDisplayName(const CItemIDList& item, std::uint32_t flags) const
{
    STRRET name = {};
    checkItemQuery(m_folder->GetDisplayNameOf(item.getItemIDList(), flags, &name));
    wchar_t* text = nullptr;
    checkItemQuery(StrRetToStrW(&name, item.getItemIDList(), &text));
    return String::fromWChars(TaskMemory<wchar_t>(text).get());
}

P<CItemIDList> CShellFolder::getAbsoluteList(const CItemIDList& item) const
{
    P<CItemIDList> list = newObject<CItemIDList>(*m_list);
    list->appendList(item);
    return list;
}

String CShellFolder::getTypeName(const CItemIDList& item) const
{
    const auto info = getItemInfo(*getAbsoluteList(item), SHGFI_TYPENAME);
    return info ? String::fromWChars(info->szTypeName) : String(null);
}

bool CShellFolder::getIconLocation(const CItemIDList& item, bool open, String& file, int& index) const
{
    const ITEMIDLIST* list = item.getItemIDList();
    ComPtr<IExtractIconW> icons;
    wchar_t path[kIconFileCapacity] = {};
    UINT properties = 0;
    const bool found = SUCCEEDED(m_folder->GetUIObjectOf(nullptr, 1, &list, IID_IExtractIconW, nullptr,
                                                         reinterpret_cast<void**>(icons.put())))
        && icons->GetIconLocation(iconState(open), path, kIconFileCapacity, &index, &properties) == S_OK;
    file = found ? String::fromWChars(path) : String(null);
    if (!found)
        index = kNoIcon;
    return found;
}

int CShellFolder::getShellIconIndex(const CItemIDList& item, bool open) const
{
    ComPtr<IShellIcon> icons;
    if (FAILED(m_folder->QueryInterface(IID_IShellIcon, reinterpret_cast<void**>(icons.put()))))
        return kNoIcon;
    int index = kNoIcon;
    return icons->GetIconOf(item.getItemIDList(), iconState(open), &index) == S_OK ? index : kNoIcon;
}

P<IURI> CShellFolder::getIconURI(const CItemIDList& item, bool open) const
{
    if (P<IURI> uri = getItemIDListIconURI(*getAbsoluteList(item), open))
        return uri;
    int index = getShellIconIndex(item, open);
    if (index != kNoIcon)
        return makeSystemIconURI(index);
    String file;
    return getIconLocation(item, open, file, index) ? makeIconFileURI(file, index) : nullptr;
}

P<CItemIDList> CShellFolder::parseDisplayName(HWND window, const String& name) const
{
    ITEMIDLIST* list = nullptr;
    const std::wstring givenName(WideText(name).view());
    HRESULT result = parse(*m_folder.get(), window, givenName, list);
    if (const std::wstring plainName = withoutLongPathPrefix(givenName); FAILED(result) && plainName != givenName)
        result = parse(*m_folder.get(), window, plainName, list);
    if (FAILED(result))
        throw CError(L"Error obtaining ITEMIDLIST from path or name:" + name + L" result:" + int32ToString(result));
    return newObject<CItemIDList>(TaskMemory<ITEMIDLIST>(list));
}

P<IURI> getItemIDListIconURI(const CItemIDList& list, bool open)
{
    constexpr UINT kOverlays = SHGFI_LINKOVERLAY | SHGFI_ADDOVERLAYS;
    constexpr UINT kAttempts[] = {SHGFI_SYSICONINDEX | kOverlays, SHGFI_SYSICONINDEX, SHGFI_ICON | kOverlays};
    for (const UINT flags : kAttempts) {
        const auto info = getItemInfo(list, flags | SHGFI_SMALLICON | (open ? SHGFI_OPENICON : 0));
        if (!info)
            continue;
        if (info->hIcon)
            return makeIconHandleURI(info->hIcon);
        return info->iIcon != kNoIcon ? makeSystemIconURI(info->iIcon) : nullptr;
    }
    return nullptr;
}

} // namespace orlo::win32
