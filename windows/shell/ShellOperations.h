#pragma once

#include "core/object/P.h"
#include "core/text/String.h"

#include <cstddef>
#include <optional>
#include <string>

#include <shtypes.h>

struct IShellFolder;

namespace orlo {
class IURI;
}

// The shell's services for raw item-id lists. Its failures give null results and are not thrown. The caller frees each
// returned list with freeShellMemory, releases each returned interface, and must have initialised COM.
namespace orlo::win32 {

void* allocShellMemory(std::size_t byteCount);
void freeShellMemory(void* block);

/// Throws CError when there is no memory, as does splitItemIDList.
ITEMIDLIST* cloneItemIDList(const ITEMIDLIST* list);
/// Returns all items but the last, and the last alone in `lastItem` unless that is null.
ITEMIDLIST* splitItemIDList(const ITEMIDLIST* list, ITEMIDLIST** lastItem);

IShellFolder* getDesktopShellFolder();
/// An interface of the folder that `list` names.
void* bindToFolder(const ITEMIDLIST* list, const IID& interfaceId);
/// An interface of the folder that holds the item. `lastItem`, unless null, receives the item's list within it.
void* bindToParentFolder(const ITEMIDLIST* list, const IID& interfaceId, ITEMIDLIST** lastItem);
void* getUIObjectOf(const ITEMIDLIST* list, const IID& interfaceId, HWND owner);

/// The target of a shortcut. Any other item gives a copy of `list` with `copy`, and null without.
ITEMIDLIST* resolveShellLink(const ITEMIDLIST* list, bool copy);

/// The path of an item of the file system, as the shell gives it; nothing for any other item.
std::optional<std::wstring> findItemPath(const ITEMIDLIST* list);
/// The item's path, or with `resolve` that of a shortcut's target. A folder's path ends in a separator.
String getPathFromItemIDList(const ITEMIDLIST* list, bool resolve);
P<IURI> getURIFromItemIDList(const ITEMIDLIST* list, bool resolve);

/// A "file" URI for a folder that has a path and a "shellid" URI for a virtual one, both ending in "/".
P<IURI> getSpecialFolderURI(int csidl);

} // namespace orlo::win32
