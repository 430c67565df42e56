#include "windows/files/FileCopy.h"

#include "core/errors/CFileError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CMethodNotImplementedError.h"
#include "core/io/IURI.h"
#include "data/filesystem/EntryURIs.h"
#include "data/filesystem/Messages.h"
#include "windows/files/Deletion.h"
#include "windows/files/EntryBeside.h"
#include "windows/files/FileIdentity.h"
#include "windows/files/Links.h"
#include "windows/files/LocalPath.h"
#include "windows/files/LocalRename.h"
#include "windows/support/Win32Error.h"

namespace orlo::win32 {
namespace {

constexpr Message kCopyFailed{"orlo.CFileSystem.CopyFileFailed", "Error copying file '%SRC%' to '%DEST%' (%MSG%)."};

/// Fails where the target exists.
DWORD copyQuietly(const std::wstring& source, const std::wstring& target)
{
    return CopyFileW(source.c_str(), target.c_str(), TRUE) ? NO_ERROR : GetLastError();
}

DWORD copyWithProgress(const std::wstring& source, const std::wstring& target, ICopyProgressListener& listener,
                       BOOL& cancel)
{
    CopyProgress progress{&listener, nullptr};
    const DWORD flags = COPY_FILE_ALLOW_DECRYPTED_DESTINATION | COPY_FILE_FAIL_IF_EXISTS;
    const BOOL copied = CopyFileExW(source.c_str(), target.c_str(), copyProgressRoutine, &progress, &cancel, flags);
    const DWORD error = copied ? NO_ERROR : GetLastError();
    if (progress.error)
        std::rethrow_exception(progress.error);
    return error;
}

DWORD copyTo(const std::wstring& source, const std::wstring& target, ICopyProgressListener* listener, BOOL& cancel)
{
    return listener ? copyWithProgress(source, target, *listener, cancel) : copyQuietly(source, target);
}

/// The copy is built beside the target and renamed into its place once it is complete, so that a copy that fails
/// leaves neither a partial file nor a partial target. A rename replaces a link as the entry that it is, where a copy
/// would write through it into what it leads to.
DWORD copyIntoPlace(const std::wstring& source, const std::wstring& target, bool replaces,
                    ICopyProgressListener* listener, BOOL& cancel)
{
    std::wstring copy;
    DWORD error = copyBeside(source, target, copy, listener, cancel);
    if (error != NO_ERROR)
        return error;
    if (replaces)
        showAs(target, copy);
    if ((error = tryMoveIntoPlace(copy, target, replaces ? MOVEFILE_REPLACE_EXISTING : 0)) != NO_ERROR)
        deleteOwnFile(copy);
    return error;
}

} // namespace

DWORD copyBeside(const std::wstring& source, const std::wstring& target, std::wstring& copy,
                 ICopyProgressListener* listener, BOOL& cancel)
{
    try {
        const DWORD error = makeBeside(
            target, copy, [&](const std::wstring& place) { return copyTo(source, place, listener, cancel); });
        // The copy takes the source's attributes, read-only among them.
        if (error != NO_ERROR && !isTakenError(error))
            deleteOwnFile(copy);
        return error;
    } catch (...) {
        deleteOwnFile(copy);
        throw;
    }
}

void copyLocalFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener,
                   BOOL& cancel)
{
    requireFileURIs(source, target);
    if (!isFileURI(source) || !isFileURI(target))
        throw CMethodNotImplementedError("CFileSystem::copyFile");

    const std::wstring from = entryPathOf(source);
    const std::wstring to = entryPathOf(target);
    if (from.empty() || to.empty())
        throw CInvalidArgError();
    // Other programs would take such a name for a device.
    const bool isDevice = isDeviceName(nameOf(from)) || isDeviceName(nameOf(to));
    // Where nothing shows, nothing is replaced: a copy that replaced would write through a link that is hidden.
    const bool replaces = overwrite && !showsNoEntry(to);
    const DWORD error = isDevice           ? ERROR_INVALID_NAME
        : !overwrite && !showsNoEntry(to)  ? ERROR_FILE_EXISTS
        : replaces && liesWithin(from, to) ? ERROR_SHARING_VIOLATION
                                           : copyIntoPlace(from, to, replaces, listener, cancel);
    // A listener or the file system's end stopped the copy.
    if (error != NO_ERROR && !(listener && error == ERROR_REQUEST_ABORTED)) {
        throw CFileError(
            describe(kCopyFailed,
                     {{"%SRC%", source.toString()}, {"%DEST%", target.toString()}, {"%MSG%", systemErrorText(error)}}));
    }
}

DWORD CALLBACK copyProgressRoutine(LARGE_INTEGER totalSize, LARGE_INTEGER totalDone, LARGE_INTEGER /*streamSize*/,
                                   LARGE_INTEGER /*streamDone*/, DWORD /*stream*/, DWORD /*reason*/, HANDLE /*source*/,
                                   HANDLE /*target*/, void* data) noexcept
{
    auto* progress = static_cast<CopyProgress*>(data);
    try {
        if (!progress
            || progress->listener->onCopyProgress(static_cast<std::uint64_t>(totalDone.QuadPart),
                                                  static_cast<std::uint64_t>(totalSize.QuadPart)))
            return PROGRESS_CONTINUE;
    } catch (...) {
        progress->error = std::current_exception();
    }
    return PROGRESS_CANCEL;
}

} // namespace orlo::win32
