/*
 * Answers for a listed entry from the data that show stored, and changes that entry's flags and
 * creation time on disk. Both setters go through a static function that works on the URI's path
 * and throws on failure, so the stored data changes only after the disk has. Icon URIs are looked
 * up at the first request and kept until show brings another entry.
 */
#include "windows/files/CFileSystemEntry.h"

#include "windows/files/Links.h"
#include "windows/files/LocalPath.h"
#include "windows/shell/ShellNamespace.h"
#include "windows/support/Win32Error.h"
#include "windows/time/FileTime.h"

namespace orlo::win32 {

std::int64_t CFileSystemEntry::getLastAccessTime() const
{
    return fileTimeToMicroseconds(m_data.ftLastAccessTime);
}

std::int64_t CFileSystemEntry::getLastWriteTime() const
{
    return fileTimeToMicroseconds(m_data.ftLastWriteTime);
}

std::int64_t CFileSystemEntry::getCreationTime() const
{
    return fileTimeToMicroseconds(m_data.ftCreationTime);
}

void CFileSystemEntry::setCreationTime(std::int64_t time)
{
    setFileCreationTime(*getURI(), time);
    microsecondsToFileTime(time, m_data.ftCreationTime);
}

std::uint32_t CFileSystemEntry::getFlags() const
{
    const DWORD attributes = m_data.dwFileAttributes;
    return (attributes & FILE_ATTRIBUTE_HIDDEN ? kHidden : 0) | (attributes & FILE_ATTRIBUTE_READONLY ? kReadOnly : 0);
}

void CFileSystemEntry::setFlags(std::uint32_t flags)
{
    m_data.dwFileAttributes = setFileFlags(*getURI(), flags);
}

P<IURI> CFileSystemEntry::getIconURI(bool open) const
{
    // The optional tells an icon not yet asked for from one that was looked up and came back null,
    // so a null result is kept too.
    std::optional<P<IURI>>& icon = open ? m_openIcon : m_closedIcon;
    if (!icon)
        icon = getShellIconURI(*getURI(), open);
    return *icon;
}

DWORD CFileSystemEntry::setFileFlags(const IURI& uri, std::uint32_t flags)
{
    const std::wstring path = entryPathOf(uri);
    if (!mayActOnEntry(path))
        throwWin32Error(ERROR_NOT_SUPPORTED);
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        throwWin32Error(GetLastError());

    // Only these two bits are replaced. Attributes of 0x23 (archive, hidden, read-only) with
    // kReadOnly as flags become 0x21, so the archive bit survives.
    attributes &= ~DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY};
    attributes |= (flags & kHidden ? FILE_ATTRIBUTE_HIDDEN : 0U) | (flags & kReadOnly ? FILE_ATTRIBUTE_READONLY : 0U);
    if (!SetFileAttributesW(path.c_str(), attributes))
        throwWin32Error(GetLastError());
    return attributes;
}

void CFileSystemEntry::setFileCreationTime(const IURI& uri, std::int64_t time)
{
    FILETIME creation{};
    microsecondsToFileTime(time, creation);
    const std::wstring path = entryPathOf(uri);
    if (!mayActOnEntry(path))
        throwWin32Error(ERROR_NOT_SUPPORTED);
    // A link's own time is set, not that of what it leads to.
    const FileHandle file(CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    // The null pointers leave the last access and last write times as they are.
    if (!file || !SetFileTime(file.get(), &creation, nullptr, nullptr))
        throwWin32Error(GetLastError());
}

void CFileSystemEntry::show(const FindData& data)
{
    m_data = data;
    // The kept icons belong to the entry shown before.
    m_openIcon.reset();
    m_closedIcon.reset();
}

} // namespace orlo::win32
