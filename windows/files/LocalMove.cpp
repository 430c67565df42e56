#include "windows/files/LocalMove.h"

#include "core/errors/CFileError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/io/IURI.h"
#include "core/text/FormatText.h"
#include "data/filesystem/AsideNames.h"
#include "data/filesystem/EntryURIs.h"
#include "data/filesystem/ICopyProgressListener.h"
#include "data/filesystem/Messages.h"
#include "windows/files/Deletion.h"
#include "windows/files/FileIdentity.h"
#include "windows/files/FileQueries.h"
#include "windows/files/FolderSearch.h"
#include "windows/files/Links.h"
#include "windows/files/LocalPath.h"
#include "windows/support/WideText.h"
#include "windows/support/Win32Error.h"

namespace orlo::win32 {
namespace {

constexpr Message kMoveFileFailed{"orlo.CSystem.MoveFileFailed", "Error moving file '%SRC%' to '%DEST%'."};
constexpr Message kMoveFolderFailed{"orlo.CSystem.MoveFolderFailed", "Error moving folder '%SRC%' to '%DEST%'."};

enum class Kind { file, folder };

/// Names are random, so that a name that is taken is soon passed by.

bool isTakenError(DWORD error)
{
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

std::wstring movablePathOf(const IURI& uri)
{
    const std::wstring path = pathOf(uri);
    std::wstring entry = isPlainName(fromWideText(nameOf(path))) ? toEntryPath(path) : std::wstring();
    if (entry.empty())
        throw CInvalidArgError();
    return entry;
}

String shown(const std::wstring& path)
{
    return fromWideText(withoutLongPathPrefix(path));
}

bool isOfKind(const std::wstring& path, Kind kind)
{
    const std::optional<FindData> entry = findEntry(path);
    return entry && isDirectory(*entry) == (kind == Kind::folder);
}

DWORD tryMove(const std::wstring& source, const std::wstring& target)
{
    return MoveFileW(source.c_str(), target.c_str()) ? NO_ERROR : GetLastError();
}

void discard(const std::wstring& path, Kind kind)
{
    try {
        if (kind == Kind::folder)
            deleteTreeByPath(path);
        else
            deleteFileByPath(path);
    } catch (const CError&) {
        // The move has happened. An error would tell the caller that the source is still in its place.
    }
}

/// Sets the target aside until the move is through. MOVEFILE_REPLACE_EXISTING does no such thing between two volumes,
/// and replaces neither a folder nor a read-only file.
DWORD tryReplace(const std::wstring& source, const std::wstring& target, Kind kind)
{
    // A file in the same volume takes the target's place in one step, which replaces a link as the entry it is.
    if (kind == Kind::file && MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING))
        return NO_ERROR;
    if (!mayActOnEntry(target))
        return ERROR_NOT_SUPPORTED;
    std::wstring aside;
    DWORD setAside = ERROR_ALREADY_EXISTS;
    // A name that another entry has is passed by for the next.
    for (int attempt = 0; attempt < kAsideNameAttempts && isTakenError(setAside); ++attempt) {
        aside = parentOf(target) + WideText(makeAsideName()).get();
        setAside = tryMove(target, aside);
    }
    if (setAside != NO_ERROR)
        return setAside;
    const DWORD error = tryMove(source, target);
    if (error == NO_ERROR)
        discard(aside, kind);
    else
        tryMove(aside, target);
    return error;
}

bool differOnlyInCase(const std::wstring& source, const std::wstring& target)
{
    return nameOf(source) != nameOf(target) && fromWideText(source)->equalsAtNoCase(*fromWideText(target));
}

/// Whether a move that the system took for done left the source in its place. A system that renames as POSIX does
/// that between two names of one file: a hard link, or a link to the source.
bool isLeftBehind(const std::wstring& source, const std::wstring& target)
{
    if (source == target || differOnlyInCase(source, target))
        return false;
    const std::optional<FindData> entry = findEntry(source);
    return entry && nameOf(source) == entry->cFileName;
}

DWORD tryMoveOrReplace(const std::wstring& source, const std::wstring& target, Kind kind, bool overwrite)
{
    // Other programs would take such a name for a device.
    if (isDeviceName(nameOf(source)) || isDeviceName(nameOf(target)))
        return ERROR_INVALID_NAME;
    if (!mayActOnEntry(source))
        return ERROR_NOT_SUPPORTED;
    DWORD error = tryMove(source, target);
    if (isTakenError(error) && overwrite && isOfKind(source, kind) && isOfKind(target, kind)
        && !liesWithin(source, target))
        error = tryReplace(source, target, kind);
    return error == NO_ERROR && isLeftBehind(source, target) ? ERROR_ALREADY_EXISTS : error;
}

bool overlap(const std::wstring& source, const std::wstring& target)
{
    return !differOnlyInCase(source, target) && (liesWithin(source, target) || liesWithin(target, source));
}

} // namespace

void moveLocalFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener)
{
    const P<ICopyProgressListener> held(listener);
    const std::uint64_t size = getFileSize(source);
    const std::wstring from = movablePathOf(source);
    const std::wstring to = movablePathOf(target);
    if (held)
        held->onCopyProgress(0, size);

    if (const DWORD error = tryMoveOrReplace(from, to, Kind::file, overwrite); error != NO_ERROR) {
        throw CFileError(describe(kMoveFileFailed, {{"%SRC%", shown(from)}, {"%DEST%", shown(to)}})
                         + formatText(" (Code: %d, %s)", error, systemErrorText(error)));
    }
    if (held)
        held->onCopyProgress(size, size);
}

void moveLocalFolder(const IURI& source, const IURI& target, bool overwrite)
{
    const std::wstring from = withoutSeparator(movablePathOf(source));
    const std::wstring to = withoutSeparator(movablePathOf(target));
    if (overlap(from, to) || tryMoveOrReplace(from, to, Kind::folder, overwrite) != NO_ERROR)
        throw CFileError(describe(kMoveFolderFailed, {{"%SRC%", source.toString()}, {"%DEST%", target.toString()}}));
}

} // namespace orlo::win32
