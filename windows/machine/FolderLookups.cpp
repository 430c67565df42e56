#include "windows/machine/FolderLookups.h"

#include "windows/support/RegistryKey.h"
#include "windows/system/IPathes.h"

namespace orlo::win32 {

String readListedFolderPath(const String& name)
{
    static constexpr wchar_t kShellFolders[] = LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)";
    return RegistryKey::openIfReadable(HKEY_CURRENT_USER, kShellFolders).readString(name);
}

P<IURI> getFirstFixedDriveURI()
{
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        const char root[] = {letter, ':', '\\', '\0'};
        if ((drives >> (letter - 'A') & 1) && GetDriveTypeA(root) == DRIVE_FIXED)
            return pathToURI(root);
    }
    return nullptr;
}

} // namespace orlo::win32
