/*
 * Reads one entry by its URI when the object is made and hands it to show. Ordinary entries come
 * from findEntry, while a drive's root gets its attributes, name, size and times from separate
 * queries.
 */
#include "windows/files/CFileSystemFileObject.h"

#include "windows/files/LocalPath.h"
#include "windows/shell/IFileType.h"
#include "windows/shell/IFileTypesManager.h"
#include "windows/support/Win32Error.h"

#include <array>

namespace orlo::win32 {
namespace {

// A volume labelled Data on C: gives Data (C:); without a label, or when the volume cannot be
// read, the drive stays as it is.
std::wstring displayNameOf(const std::wstring& drive)
{
    std::array<wchar_t, MAX_PATH> label{};
    const bool hasLabel = GetVolumeInformationW(withSeparator(drive).c_str(), label.data(), label.size(), nullptr,
                                                nullptr, nullptr, nullptr, 0)
        && label[0] != 0;
    return hasLabel ? label.data() + (L" (" + drive + L')') : drive;
}

/// What the device does not tell stays 0.
void readSizeAndTimes(const std::wstring& drive, FindData& entry)
{
    // An access of 0 asks for no right to read or write the drive's data.
    const FileHandle device(CreateFileW((std::wstring(kDevicePrefix) + drive).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!device)
        return;
    if (LARGE_INTEGER size{}; GetFileSizeEx(device.get(), &size)) {
        entry.nFileSizeLow = size.LowPart;
        entry.nFileSizeHigh = static_cast<DWORD>(size.HighPart);
    }
    GetFileTime(device.get(), &entry.ftCreationTime, &entry.ftLastAccessTime, &entry.ftLastWriteTime);
}

/// No folder lists a root, so its entry is put together.
std::optional<FindData> readDriveRoot(const std::wstring& root)
{
    FindData entry{};
    entry.dwFileAttributes = GetFileAttributesW(root.c_str());
    // Keep anything that sets the last error from running between the failed call and this return:
    // readEntry throws that error.
    if (entry.dwFileAttributes == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    // The copy writes no terminator; the one place left over keeps the zero from the
    // initialisation of entry, so a long label is cut but still ends.
    displayNameOf(nameOf(root)).copy(entry.cFileName, std::size(entry.cFileName) - 1);
    readSizeAndTimes(nameOf(root), entry);
    return entry;
}

FindData readEntry(const IURI& uri)
{
    const std::wstring path = withoutSeparator(entryPathOf(uri));
    const std::wstring plain = withoutLongPathPrefix(path);
    const bool isDriveRoot = plain.size() == 3 && plain.ends_with(L":\\");
    if (const std::optional<FindData> entry = isDriveRoot ? readDriveRoot(path) : findEntry(path))
        return *entry;
    throwWin32Error(GetLastError(), &uri);
}

} // namespace

CFileSystemFileObject::CFileSystemFileObject(const IURI& uri)
    : m_uri(uri.clone())
{
    show(readEntry(uri));
}

String CFileSystemFileObject::getTypeDescription() const
{
    // Goes by the extension alone; one with no known type gives a null string.
    const P<IFileType> type = getFileTypesManager()->getFileTypeOfExtension(m_uri->getExtension());
    return type ? type->getName() : String(null);
}

} // namespace orlo::win32
