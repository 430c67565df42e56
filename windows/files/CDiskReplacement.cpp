#include "windows/files/CDiskReplacement.h"

#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CStreamClosedError.h"
#include "data/filesystem/AsideNames.h"
#include "data/uri/CURI.h"
#include "windows/files/LocalPath.h"
#include "windows/files/LocalRename.h"
#include "windows/support/Win32Error.h"

namespace orlo::win32 {
namespace {

/// Makes a new, empty file beside the target, so that the move stays on its volume and in its folder's rights. A file
/// that has the name already, such as another process's that drew the same number, is not emptied: another name is
/// tried.
P<IURI> createAside(const IURI& target)
{
    DWORD error = NO_ERROR;
    for (int attempt = 0; attempt < kAsideNameAttempts; ++attempt) {
        P<IURI> aside = newObject<CURI>(null, makeAsideName());
        aside->resolve(target);
        const FileHandle file(CreateFileW(renamedEntryPathOf(*aside).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file)
            return aside;
        // The file beside is no name of the caller's, so a failure names the target.
        error = GetLastError();
        if (error == ERROR_ACCESS_DENIED)
            throw CFileAccessDeniedError(target);
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            throwWin32Error(error, &target);
    }
    throwWin32Error(error, &target);
}

/// The attributes that say how a file is shown, which a new file in its place keeps. The move would drop them.
void showAs(const std::wstring& old, const std::wstring& replacement)
{
    constexpr DWORD kShown = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD attributes = GetFileAttributesW(old.c_str());
    const DWORD own = GetFileAttributesW(replacement.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && own != INVALID_FILE_ATTRIBUTES && (attributes & kShown) != 0)
        SetFileAttributesW(replacement.c_str(), own | (attributes & kShown));
}

} // namespace

CDiskReplacement::CDiskReplacement(const IURI& target, bool overwrite)
    : m_target(target.clone())
    , m_targetPath(renamedEntryPathOf(target))
    , m_aside(createAside(target))
    , m_asidePath(renamedEntryPathOf(*m_aside))
    , m_overwrite(overwrite)
    , m_stream(openAside())
{
}

P<CDiskIOStream> CDiskReplacement::openAside() const
{
    try {
        return newObject<CDiskIOStream>(*m_aside, StreamShareMode::exclusive, StreamCreation::openExisting,
                                        StreamAccess::write, false);
    } catch (...) {
        DeleteFileW(m_asidePath.c_str());
        throw;
    }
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
    m_stream->close();
    DeleteFileW(m_asidePath.c_str());
}

} // namespace orlo::win32
