#include "windows/files/CDiskReplacement.h"

#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CStreamClosedError.h"
#include "data/uri/CURI.h"
#include "windows/files/EntryBeside.h"
#include "windows/files/LocalPath.h"
#include "windows/files/LocalRename.h"
#include "windows/support/EntryPoint.h"
#include "windows/support/Win32Error.h"

#include <utility>

namespace orlo::win32 {
namespace {

/// Makes a new file beside the target, so that the move stays on its volume and in its folder's rights. A file that
/// has the name already, such as another process's that drew the same number, is not emptied: another name is tried.
FileHandle createAside(const IURI& target, std::wstring& path)
{
    FileHandle file;
    const DWORD error = makeBeside(renamedEntryPathOf(target), path, [&](const std::wstring& place) {
        file.reset(
            CreateFileW(place.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        return file ? NO_ERROR : GetLastError();
    });
    // The file beside is no name of the caller's, so a failure names the target.
    if (error == ERROR_ACCESS_DENIED)
        throw CFileAccessDeniedError(target);
    if (error != NO_ERROR)
        throwWin32Error(error, &target);
    return file;
}

/// Marks the file to go when its handle closes, so that one whose process ends before it took its place goes too.
/// Systems that cannot mark it keep such a file.
bool markForDeletion(HANDLE file, bool isDeleted)
{
    auto* setInformation =
        findEntryPoint<decltype(SetFileInformationByHandle)>(L"kernel32.dll", "SetFileInformationByHandle");
    FILE_DISPOSITION_INFO disposition{isDeleted};
    return !setInformation || setInformation(file, FileDispositionInfo, &disposition, sizeof disposition);
}

P<IURI> uriBeside(const IURI& target, const std::wstring& path)
{
    P<IURI> aside = newObject<CURI>(null, fromWideText(nameOf(path)));
    aside->resolve(target);
    return aside;
}

} // namespace

CDiskReplacement::CDiskReplacement(const IURI& target, bool overwrite)
    : m_target(target.clone())
    , m_targetPath(renamedEntryPathOf(target))
    , m_overwrite(overwrite)
{
    FileHandle file = createAside(target, m_asidePath);
    if (!markForDeletion(file.get(), true)) {
        const DWORD error = GetLastError();
        file.reset();
        DeleteFileW(m_asidePath.c_str());
        throwWin32Error(error, &target);
    }
    m_stream = newObject<CDiskIOStream>(*uriBeside(target, m_asidePath), std::move(file));
}

CDiskReplacement::~CDiskReplacement()
{
    try {
        close();
    } catch (...) {
        // A destructor may not throw; what cannot be deleted is only a stray file, not a lost one.
    }
}

void CDiskReplacement::close()
{
    if (!m_isSettled)
        discard();
}

void CDiskReplacement::commit()
{
    if (m_isSettled)
        throw CStreamClosedError();
    // What the cache still holds would be lost with the old file, should the system fail before it is written.
    m_stream->flush();
    if (!markForDeletion(m_stream->getHandle(), false)) {
        const DWORD error = GetLastError();
        discard();
        throwWin32Error(error, m_target.get());
    }
    m_stream->close();
    if (m_overwrite)
        showAs(m_targetPath, m_asidePath);

    const DWORD flags = MOVEFILE_WRITE_THROUGH | (m_overwrite ? MOVEFILE_REPLACE_EXISTING : 0);
    if (const DWORD error = tryMoveIntoPlace(m_asidePath, m_targetPath, flags)) {
        discard();
        throwWin32Error(error, m_target.get());
    }
    m_isSettled = true;
}

void CDiskReplacement::discard()
{
    m_isSettled = true;
    // Marked, the file goes as its handle closes; one that was unmarked is deleted by name.
    m_stream->close();
    DeleteFileW(m_asidePath.c_str());
}

} // namespace orlo::win32
