#include "windows/shell/ShellOperations.h"

#include "core/io/IURI.h"
#include "windows/files/LocalPath.h"
#include "windows/shell/CItemIDList.h"
#include "windows/shell/ItemBytes.h"
#include "windows/shell/ShellNamespace.h"
#include "windows/support/ComPtr.h"
#include "windows/system/IPathes.h"

#include <shlobj.h>

namespace orlo::win32 {
namespace {

/// What a shell call writes to its result argument; null unless the call answers S_OK itself.
template <class Result, class Call>
Result* resultOf(Call call)
{
    Result* result = nullptr;
    return call(&result) == S_OK ? result : nullptr;
}

template <class Interface>
ComPtr<Interface> adopt(void* object)
{
    return ComPtr<Interface>(static_cast<Interface*>(object));
}

} // namespace

void* allocShellMemory(std::size_t byteCount)
{
    return CoTaskMemAlloc(byteCount);
}

void freeShellMemory(void* block)
{
    CoTaskMemFree(block);
}

ITEMIDLIST* cloneItemIDList(const ITEMIDLIST* list)
{
    return makeItemIDList(bytesOfList(list)).release();
}

ITEMIDLIST* splitItemIDList(const ITEMIDLIST* list, ITEMIDLIST** lastItem)
{
    const SplitItems items = splitAtLastItem(list);
    TaskMemory<ITEMIDLIST> parent = makeItemIDList(items.parent);
    if (lastItem)
        *lastItem = makeItemIDList(items.last).release();
    return parent.release();
}

IShellFolder* getDesktopShellFolder()
{
    return resultOf<IShellFolder>(SHGetDesktopFolder);
}

void* bindToFolder(const ITEMIDLIST* list, const IID& interfaceId)
{
    const ComPtr<IShellFolder> desktop(getDesktopShellFolder());
    if (!desktop)
        return nullptr;
    return resultOf<void>([&](void** folder) {
        return bytesOfList(list).empty() ? desktop->QueryInterface(interfaceId, folder)
                                         : desktop->BindToObject(list, nullptr, interfaceId, folder);
    });
}

void* bindToParentFolder(const ITEMIDLIST* list, const IID& interfaceId, ITEMIDLIST** lastItem)
{
    const SplitItems items = splitAtLastItem(list);
    TaskMemory<ITEMIDLIST> last = makeItemIDList(items.last);
    void* parent = bindToFolder(makeItemIDList(items.parent).get(), interfaceId);
    if (lastItem)
        *lastItem = parent ? last.release() : nullptr;
    return parent;
}

void* getUIObjectOf(const ITEMIDLIST* list, const IID& interfaceId, HWND owner)
{
    const auto parent = adopt<IShellFolder>(bindToParentFolder(list, IID_IShellFolder, nullptr));
    if (!parent)
        return nullptr;
    // The last item and the terminator behind it are a list of their own.
    const ItemBytes last = splitAtLastItem(list).last;
    const ITEMIDLIST* item = last.empty() ? list : reinterpret_cast<const ITEMIDLIST*>(last.data());
    return resultOf<void>(
        [&](void** object) { return parent->GetUIObjectOf(owner, 1, &item, interfaceId, nullptr, object); });
}

ITEMIDLIST* resolveShellLink(const ITEMIDLIST* list, bool copy)
{
    ITEMIDLIST* target = nullptr;
    if (const auto link = adopt<IShellLinkW>(getUIObjectOf(list, IID_IShellLinkW, nullptr)))
        target = resultOf<ITEMIDLIST>([&](ITEMIDLIST** result) { return link->GetIDList(result); });
    return !target && copy ? cloneItemIDList(list) : target;
}

std::optional<std::wstring> findItemPath(const ITEMIDLIST* list)
{
    // Twice what the call may write, against shell extensions that take the limit lightly.
    wchar_t path[2 * MAX_PATH + 1] = {};
    if (!SHGetPathFromIDListW(list, path))
        return std::nullopt;
    return path;
}

String getPathFromItemIDList(const ITEMIDLIST* list, bool resolve)
{
    const TaskMemory<ITEMIDLIST> linkTarget(resolve ? resolveShellLink(list, false) : nullptr);
    const ITEMIDLIST* target = linkTarget ? linkTarget.get() : list;
    const std::wstring path = findItemPath(target).value_or(L"");
    if (path.empty())
        return null;
    const auto folder = adopt<IShellFolder>(bindToFolder(target, IID_IShellFolder));
    return fromWideText(folder ? withSeparator(path) : path);
}

P<IURI> getURIFromItemIDList(const ITEMIDLIST* list, bool resolve)
{
    const String path = getPathFromItemIDList(list, resolve);
    return path->isNull() ? nullptr : pathToURI(path);
}

P<IURI> getSpecialFolderURI(int csidl)
{
    const P<CItemIDList> list = getSpecialFolderItemIDList(csidl);
    if (!list || findItemPath(list->getItemIDList()) == L"")
        return nullptr;
    return folderURIFromItemIDList(*list);
}

} // namespace orlo::win32
