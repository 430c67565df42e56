#include "windows/shell/CShellFileObject.h"

#include "core/errors/CInvalidObjectStateError.h"
#include "core/errors/CReadOnlyError.h"
#include "windows/files/CFileSystemFileObject.h"
#include "windows/files/LocalPath.h"
#include "windows/shell/ShellURI.h"
#include "windows/support/WideText.h"
#include "windows/system/IPathes.h"

namespace orlo::win32 {
namespace {

constexpr std::uint32_t kAttributesOfInterest =
    SFGAO_READONLY | SFGAO_HIDDEN | SFGAO_BROWSABLE | SFGAO_FILESYSANCESTOR | SFGAO_FOLDER | SFGAO_FILESYSTEM;

std::uint32_t flagsOf(std::uint32_t attributes)
{
    return (attributes & SFGAO_HIDDEN ? IFileObject::kHidden : 0)
        | (attributes & SFGAO_READONLY ? IFileObject::kReadOnly : 0);
}

P<IURI> uriOf(const CShellFolder& folder, const CItemIDList& item, std::uint32_t attributes)
{
    if (!(attributes & SFGAO_FILESYSTEM))
        return itemIDListToShellURI(*folder.getAbsoluteList(item), marksFolder(attributes));
    const std::wstring path(WideText(folder.getDisplayName(item, SHGDN_FORPARSING)).view());
    return pathToURI(fromWideText(marksFolder(attributes) ? withSeparator(path) : path));
}

FileDetails readDetails(const IURI& file)
{
    try {
        const P<IFileObject> object = newObject<CFileSystemFileObject>(file);
        return {object->getSize(), object->getLastAccessTime(), object->getLastWriteTime(), object->getCreationTime()};
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

CShellFileObject::CShellFileObject(P<CShellFolder> folder, const CItemIDList& item)
{
    if (folder)
        init(std::move(folder), item);
}

bool CShellFileObject::init(P<CShellFolder> folder, const CItemIDList& item)
{
    Entry entry;
    entry.attributes = folder->getAttributes(item, kAttributesOfInterest);
    entry.flags = flagsOf(entry.attributes);
    entry.name = folder->getDisplayName(item, SHGDN_INFOLDER);
    entry.uri = uriOf(*folder, item, entry.attributes);
    entry.item = newObject<CItemIDList>(item);
    entry.folder = std::move(folder);
    m_entry = std::move(entry);
    return m_entry.attributes != 0;
}

bool CShellFileObject::isFolder() const
{
    return marksFolder(m_entry.attributes);
}

bool CShellFileObject::isFileSystemAncestor() const
{
    return isFolder() && (m_entry.attributes & SFGAO_FILESYSANCESTOR);
}

void CShellFileObject::setCreationTime(std::int64_t time)
{
    CFileSystemFileObject::setFileCreationTime(writableURI(), time);
    if (m_entry.details)
        m_entry.details->creationTime = time;
}

void CShellFileObject::setFlags(std::uint32_t flags)
{
    CFileSystemFileObject::setFileFlags(writableURI(), flags);
    m_entry.flags = flags;
}

P<IURI> CShellFileObject::getIconURI(bool open) const
{
    std::optional<P<IURI>>& icon = open ? m_entry.openIcon : m_entry.closedIcon;
    if (!icon)
        icon = m_entry.item ? m_entry.folder->getIconURI(*m_entry.item, open) : nullptr;
    return *icon;
}

String CShellFileObject::getTypeDescription() const
{
    return m_entry.item ? m_entry.folder->getTypeName(*m_entry.item) : String(null);
}

const IURI& CShellFileObject::currentURI() const
{
    if (!m_entry.uri)
        throw CInvalidObjectStateError(L"There is no current item", this);
    return *m_entry.uri;
}

const FileDetails& CShellFileObject::loadFileSystemDetails() const
{
    if (!m_entry.details)
        m_entry.details = m_entry.attributes & SFGAO_FILESYSTEM ? readDetails(*m_entry.uri) : FileDetails();
    return *m_entry.details;
}

const IURI& CShellFileObject::writableURI() const
{
    if (!(m_entry.attributes & SFGAO_FILESYSTEM))
        throw CReadOnlyError(currentURI().toString());
    return currentURI();
}

bool marksFolder(std::uint32_t attributes)
{
    return (attributes & SFGAO_FOLDER) && !(attributes & SFGAO_BROWSABLE);
}

} // namespace orlo::win32
