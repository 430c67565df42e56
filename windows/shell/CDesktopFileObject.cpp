#include "windows/shell/CDesktopFileObject.h"

#include "core/errors/CReadOnlyError.h"
#include "core/io/IURI.h"
#include "windows/shell/CShellFolder.h"
#include "windows/shell/ShellFileInfo.h"
#include "windows/shell/ShellNamespace.h"
#include "windows/shell/ShellURI.h"

namespace orlo::win32 {
namespace {

constexpr wchar_t kDescription[] = L"desktop";

} // namespace

CDesktopFileObject::CDesktopFileObject()
{
    const auto info = getItemInfo(*getDesktopItemIDList(), SHGFI_DISPLAYNAME | SHGFI_ATTRIBUTES | SHGFI_ATTR_SPECIFIED,
                                  SFGAO_HASSUBFOLDER | SFGAO_FILESYSANCESTOR);
    if (!info)
        throw CError(L"Error obtaining information about the shell's root item.");
    m_name = String::fromWChars(info->szDisplayName);
    m_attributes = info->dwAttributes;
}

bool CDesktopFileObject::hasSubFolders() const
{
    return m_attributes & SFGAO_HASSUBFOLDER;
}

bool CDesktopFileObject::isFileSystemAncestor() const
{
    return m_attributes & SFGAO_FILESYSANCESTOR;
}

void CDesktopFileObject::setCreationTime(std::int64_t)
{
    throw CReadOnlyError(kDescription);
}

void CDesktopFileObject::setFlags(std::uint32_t)
{
    throw CReadOnlyError(kDescription);
}

P<IURI> CDesktopFileObject::getURI() const
{
    return itemIDListToShellURI(*getDesktopItemIDList(), true);
}

P<IURI> CDesktopFileObject::getIconURI(bool open) const
{
    return getItemIDListIconURI(*getDesktopItemIDList(), open);
}

} // namespace orlo::win32
