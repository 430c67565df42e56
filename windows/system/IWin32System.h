#pragma once

#include "windows/system/ISystem.h"

#include <shtypes.h>

struct IShellFolder;

namespace orlo::win32 {

/// What the system object offers on Windows alone; cast the result of getSystem() to reach it.
class IWin32System : public virtual ISystem {
public:
    // The shell, for a thread that has initialised COM. Its failures give null results. The caller frees each returned
    // list with freeShellMemory and releases each returned interface. The empty list stands for the desktop.

    /// Returns all items but the last, and the last alone in `lastItem` unless that is null.
    virtual ITEMIDLIST* splitItemIDList(const ITEMIDLIST* list, ITEMIDLIST** lastItem) const = 0;
    /// An interface of the folder that holds the item. `lastItem`, unless null, receives the item's list within it.
    virtual void* bindToParentFolder(const ITEMIDLIST* list, const IID& interfaceId, ITEMIDLIST** lastItem) const = 0;
    virtual void* bindToFolder(const ITEMIDLIST* list, const IID& interfaceId) const = 0;
    virtual void* getUIObjectOf(const ITEMIDLIST* list, const IID& interfaceId, HWND owner) const = 0;
    /// The target of a shortcut. Any other item gives a copy of `list` with `copy`, and null without.
    virtual ITEMIDLIST* resolveShellLink(const ITEMIDLIST* list, bool copy) const = 0;
    virtual IShellFolder* getDesktopShellFolder() const = 0;
    /// The item's path, or with `resolve` that of a shortcut's target. A folder's path ends in a separator.
    virtual String getPathFromItemIDList(const ITEMIDLIST* list, bool resolve) const = 0;
    virtual P<IURI> getURIFromItemIDList(const ITEMIDLIST* list, bool resolve) const = 0;
    virtual ITEMIDLIST* cloneItemIDList(const ITEMIDLIST* list) const = 0;
    virtual void freeShellMemory(void* block) const = 0;
    virtual void* allocShellMemory(std::size_t byteCount) const = 0;

    /// A "file" URI for a folder that has a path and a "shellid" URI for a virtual one, both ending in "/"; null when
    /// the shell has no such folder.
    virtual P<IURI> getSpecialFolderURI(int csidl) const = 0;
};

} // namespace orlo::win32
