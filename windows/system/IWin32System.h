#pragma once

#include "windows/system/ISystem.h"

#include <shtypes.h>

struct IShellFolder;

namespace orlo::win32 {

/// What the system object offers on Windows alone; cast the result of getSystem() to reach it.
class IWin32System : public virtual ISystem {
public:
    /// The major version in the high 16 bits and the minor in the low ones; 0 for a DLL that is missing or does not
    /// tell.
    virtual std::uint32_t getDllVersion(const String& name) const = 0;
    /// Each is read once, and counts as 4.0 when it cannot be.
    virtual std::uint32_t getShell32Version() const = 0;
    virtual std::uint32_t getShlwapiVersion() const = 0;
    virtual std::uint32_t getComCtl32Version() const = 0;
    virtual bool isShell32VersionAtLeast(int major, int minor) const = 0;
    virtual bool isShlwapiVersionAtLeast(int major, int minor) const = 0;
    virtual bool isComCtl32VersionAtLeast(int major, int minor) const = 0;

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

    /// These test the version that Windows reports to this process, which may be lower than that of getOSVersion.
    virtual bool isWindowsNT() const = 0;
    virtual bool isWindows98Or2000OrLater() const = 0;
    virtual bool isWindowsMEOr2000OrLater() const = 0;
    virtual bool isWindows2000OrLater() const = 0;
    /// XP or Server 2003.
    virtual bool isWindowsXPFamily() const = 0;
    virtual bool isWindowsXPOrLater() const = 0;
    virtual bool isWindowsVistaOrLater() const = 0;
    virtual bool isWindows7OrLater() const = 0;
    virtual bool isWindows8OrLater() const = 0;

    /// A "file" URI for a folder that has a path and a "shellid" URI for a virtual one, both ending in "/"; null when
    /// the shell has no such folder.
    virtual P<IURI> getSpecialFolderURI(int csidl) const = 0;
    /// False also for what the shell cannot find.
    virtual bool isRecycleBin(const IURI& uri) const = 0;
};

} // namespace orlo::win32
