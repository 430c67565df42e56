#include "windows/files/FileCopy.h"

#include "core/errors/CFileError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CMethodNotImplementedError.h"
#include "core/io/IURI.h"
#include "data/filesystem/AsideNames.h"
#include "data/filesystem/EntryURIs.h"
#include "data/filesystem/Messages.h"
#include "windows/files/Links.h"
#include "windows/files/LocalPath.h"
#include "windows/support/Win32Error.h"

namespace orlo::win32 {
namespace {

constexpr Message kCopyFailed{"orlo.CFileSystem.CopyFileFailed", "Error copying file '%SRC%' to '%DEST%' (%MSG%)."};

DWORD copyQuietly(const std::wstring& source, const std::wstring& target, bool overwrite)
{
    return CopyFileW(source.c_str(), target.c_str(), !overwrite) ? NO_ERROR : GetLastError();
}

DWORD copyWithProgress(const std::wstring& source, const std::wstring& target, bool overwrite,
                       ICopyProgressListener& listener, BOOL& cancel)
{
    CopyProgress progress{&listener, nullptr};
    const DWORD flags = COPY_FILE_ALLOW_DECRYPTED_DESTINATION | (overwrite ? 0 : COPY_FILE_FAIL_IF_EXISTS);
    const BOOL copied = CopyFileExW(source.c_str(), target.c_str(), copyProgressRoutine, &progress, &cancel, flags);
    const DWORD error = copied ? NO_ERROR : GetLastError();
    if (progress.error)
        std::rethrow_exception(progress.error);
    return error;
}

DWORD copyTo(const std::wstring& source, const std::wstring& target, bool overwrite, ICopyProgressListener* listener,
             BOOL& cancel)
{
    return listener ? copyWithProgress(source, target, overwrite, *listener, cancel)
                    : copyQuietly(source, target, overwrite);
}

/// Names are random, so that a name that is taken is soon passed by.

/// ERROR_FILE_EXISTS where another entry has the name beside the link, which is then left alone.
DWORD copyOverLink(const std::wstring& source, const std::wstring& link, const std::wstring& aside,
                   ICopyProgressListener* listener, BOOL& cancel)
{
    DWORD error = copyTo(source, aside, false, listener, cancel);
    if (error == ERROR_FILE_EXISTS)
        return error;
    if (error == NO_ERROR && !MoveFileExW(aside.c_str(), link.c_str(), MOVEFILE_REPLACE_EXISTING))
        error = GetLastError();
    if (error != NO_ERROR)
        DeleteFileW(aside.c_str());
    return error;
}

/// A copy would write through the link into what it leads to. The copy is made beside it and takes its place.
DWORD replaceLink(const std::wstring& source, const std::wstring& link, ICopyProgressListener* listener, BOOL& cancel)
{
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < kAsideNameAttempts && error == ERROR_FILE_EXISTS; ++attempt) {
        const std::wstring aside = parentOf(link) + WideText(makeAsideName()).get();
        error = copyOverLink(source, link, aside, listener, cancel);
    }
    return error;
}

} // namespace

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
    const DWORD error = isDevice ? ERROR_INVALID_NAME
        : replaces && isLink(to) ? replaceLink(from, to, listener, cancel)
                                 : copyTo(from, to, replaces, listener, cancel);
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
