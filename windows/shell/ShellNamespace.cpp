#include "windows/shell/ShellNamespace.h"

#include "core/containers/ConstArray.h"
#include "core/errors/CError.h"
#include "core/errors/CURITypeNotSupportedError.h"
#include "core/io/IURI.h"
#include "core/platform/Paths.h"
#include "windows/files/LocalPath.h"
#include "windows/shell/CDesktopFileObject.h"
#include "windows/shell/CShellFolderCursor.h"
#include "windows/shell/ShellOperations.h"
#include "windows/shell/ShellURI.h"
#include "windows/system/IPathes.h"

#include <shlobj.h>

namespace orlo::win32 {

P<IURI> toFileURI(const IURI& uri)
{
    if (isFileURI(uri))
        return const_cast<IURI*>(&uri);
    if (!uri.isScheme(kShellScheme))
        throw CURITypeNotSupportedError();
    const P<CItemIDList> list = shellURIToItemIDList(uri);
    if (!list->getFirstItem())
        return uriFromItemIDList(*getDesktopItemIDList(), true);
    return uriFromItemIDList(*list, uri.isFolderPath());
}

String pathFromItemIDList(const CItemIDList& list, bool addSeparator)
{
    const std::wstring path = findItemPath(list.getItemIDList()).value_or(L"");
    if (path.empty())
        throw CError(L"The ITEMIDLIST does not refer to a path.");
    return fromWideText(addSeparator ? withSeparator(path) : path);
}

P<IURI> uriFromItemIDList(const CItemIDList& list, bool addSeparator)
{
    return pathToURI(pathFromItemIDList(list, addSeparator));
}

P<IURI> folderURIFromItemIDList(const CItemIDList& list)
{
    const std::wstring path = findItemPath(list.getItemIDList()).value_or(L"");
    return path.empty() ? itemIDListToShellURI(list, true) : pathToURI(fromWideText(withSeparator(path)));
}

P<CItemIDList> itemIDListFromPath(const String& path)
{
    return newObject<CShellFolder>(*getDesktopItemIDList())->parseDisplayName(nullptr, path);
}

P<CItemIDList> itemIDListFromURI(const IURI& uri)
{
    if (isFileURI(uri))
        return itemIDListFromPath(uriToPath(uri, false));
    return uri.isScheme(kShellScheme) ? shellURIToItemIDList(uri) : nullptr;
}

P<CItemIDList> getDesktopItemIDList()
{
    constexpr ITEMIDLIST kTerminator = {};
    return newObject<CItemIDList>(&kTerminator, true);
}

P<CItemIDList> getSpecialFolderItemIDList(int csidl)
{
    ITEMIDLIST* list = nullptr;
    if (SHGetSpecialFolderLocation(nullptr, csidl, &list) != S_OK)
        return nullptr;
    return newObject<CItemIDList>(TaskMemory<ITEMIDLIST>(list));
}

P<IURI> getSpecialFolderShellURI(int csidl)
{
    const P<CItemIDList> list = getSpecialFolderItemIDList(csidl);
    return list ? itemIDListToShellURI(*list, true) : nullptr;
}

P<IConstEnum> getShellPathURIs(const IURI& folder)
{
    const P<CItemIDList> list = itemIDListFromURI(folder);
    if (!list)
        throw CURITypeNotSupportedError();
    const ConstArray uris;
    const P<CItemIDList> level = getDesktopItemIDList();
    uris->add(itemIDListToShellURI(*level, true));
    for (const ITEMIDLIST* item = list->getFirstItem(); item; item = CItemIDList::getNextItem(item)) {
        level->appendItem(item);
        uris->add(folderURIFromItemIDList(*level));
    }
    return uris->getConstEnum();
}

P<IFileObject> getShellFileObject(const IURI& uri)
{
    P<CItemIDList> parent;
    P<CItemIDList> item;
    shellURIToItemIDList(uri)->split(parent, item);
    if (!parent)
        return newObject<CDesktopFileObject>();
    return newObject<CShellFileObject>(newObject<CShellFolder>(*parent), *item);
}

P<IFileObjectCursor> createShellCursor(const IURI& folder)
{
    return newObject<CShellFolderCursor>(folder);
}

P<IURI> getShellIconURI(const IURI& uri, bool open)
{
    try {
        const String path = uriToPath(uri, false);
        // The shell would take the empty path for the computer.
        if (path->isEmpty())
            return nullptr;
        P<CItemIDList> parent;
        P<CItemIDList> item;
        itemIDListFromPath(path)->split(parent, item);
        return parent ? newObject<CShellFolder>(*parent)->getIconURI(*item, open) : getItemIDListIconURI(*item, open);
    } catch (const CException&) {
        return nullptr;
    }
}

} // namespace orlo::win32
