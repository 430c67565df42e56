#include "windows/machine/SpecialFolders.h"

#include "core/platform/Paths.h"
#include "windows/files/LocalPath.h"
#include "windows/shell/TaskMemory.h"
#include "windows/support/ComPtr.h"
#include "windows/support/WideText.h"
#include "windows/support/Win32Error.h"
#include "windows/system/IPathes.h"

#include <shlobj.h>

namespace orlo::win32 {
namespace {

int csidlOf(UserFolderKind kind)
{
    using enum UserFolderKind;
    switch (kind) {
    case music:
        return CSIDL_MYMUSIC;
    case videos:
        return CSIDL_MYVIDEO;
    case pictures:
        return CSIDL_MYPICTURES;
    case startup:
        return CSIDL_STARTUP;
    case commonPictures:
        return CSIDL_COMMON_PICTURES;
    case commonVideos:
        return CSIDL_COMMON_VIDEO;
    case commonMusic:
        return CSIDL_COMMON_MUSIC;
    case profile:
        return CSIDL_PROFILE;
    case network:
        return CSIDL_NETWORK;
    case computer:
        return CSIDL_DRIVES;
    default:
        return CSIDL_PERSONAL;
    }
}

/// Null for the null string.
P<IURI> toFolderURI(const String& path)
{
    return path->isNull() ? nullptr : pathToURI(fromWideText(withSeparator(WideText(path).get())));
}

/// Windows 9x has no user profiles to speak of, so any drive will do there.
P<IURI> lastResort(const FolderLookups& lookups)
{
    return lookups.isNT() ? nullptr : lookups.firstFixedDrive();
}

} // namespace

P<IURI> readExecutableURI(decltype(&GetModuleFileNameW) getFileName)
{
    constexpr std::size_t kFirstSize = 1000;
    // The call does not say how much room it needs: it cuts the path off.
    for (std::wstring path(kFirstSize, L'\0');; path.resize(2 * path.size())) {
        const DWORD length = getFileName(nullptr, path.data(), path.size());
        if (length < path.size())
            return pathToURI(fromWideText({path.data(), length}));
    }
}

P<IURI> getWindowsFolder()
{
    const std::wstring path = readPath(GetWindowsDirectoryW);
    if (path.empty())
        throwWin32Error(GetLastError());
    return toFolderURI(fromWideText(path));
}

P<IURI> getLocalAppDataFolder(const FolderLookups& lookups)
{
    if (P<IURI> folder = lookups.folderURI(CSIDL_LOCAL_APPDATA))
        return folder;
    String path = lookups.listedPath(L"Local AppData");
    if (path->isNull())
        path = lookups.listedPath(L"AppData");
    return path->isEmpty() ? lastResort(lookups) : toFolderURI(path);
}

P<IURI> getDesktopFolder(const FolderLookups& lookups)
{
    if (P<IURI> folder = lookups.folderURI(CSIDL_DESKTOPDIRECTORY))
        return folder;
    return toFolderURI(lookups.listedPath(L"Desktop"));
}

P<IURI> getUserFolder(UserFolderKind kind, const FolderLookups& lookups)
{
    const int csidl = csidlOf(kind);
    P<IURI> folder = lookups.folderURI(csidl);
    if (!folder && csidl != CSIDL_PERSONAL)
        folder = lookups.folderURI(CSIDL_PERSONAL);
    if (!folder)
        folder = toFolderURI(lookups.listedPath(L"Personal"));
    return folder ? folder : lastResort(lookups);
}

P<IURI> findUserFolder(UserFolderKind kind, const FolderLookups& lookups)
{
    using enum UserFolderKind;
    const int csidl = csidlOf(kind == network || kind == computer ? documents : kind);
    const P<IURI> folder = kind == commonMusic ? lookups.folderURI(csidl) : lookups.shellURI(csidl);
    return folder || csidl == CSIDL_PERSONAL ? folder : lookups.shellURI(CSIDL_PERSONAL);
}

bool isRecycleBin(const IURI& uri)
{
    ITEMIDLIST* parsed = nullptr;
    if (FAILED(SHParseDisplayName(WideText(uriToPath(uri, false)).get(), nullptr, &parsed, 0, nullptr)))
        return false;
    const TaskMemory<ITEMIDLIST> list(parsed);

    ComPtr<IShellFolder> parent;
    const ITEMIDLIST* item = nullptr;
    SHDESCRIPTIONID description{};
    return SUCCEEDED(SHBindToParent(list.get(), IID_PPV_ARGS(parent.put()), &item))
        && SUCCEEDED(SHGetDataFromIDListW(parent.get(), item, SHGDFIL_DESCRIPTIONID, &description, sizeof description))
        && description.clsid == CLSID_RecycleBin;
}

} // namespace orlo::win32
