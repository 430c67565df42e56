#include "windows/files/LocalMove.h"

#include "core/errors/CFileError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/io/IURI.h"
#include "core/text/FormatText.h"
#include "data/filesystem/EntryURIs.h"
#include "data/filesystem/ICopyProgressListener.h"
#include "data/filesystem/Messages.h"
#include "windows/files/Deletion.h"
#include "windows/files/EntryBeside.h"
#include "windows/files/FileCopy.h"
#include "windows/files/FileIdentity.h"
#include "windows/files/FileQueries.h"
#include "windows/files/FolderSearch.h"
#include "windows/files/Links.h"
#include "windows/files/LocalPath.h"
#include "windows/support/DebugOutput.h"
#include "windows/support/WideText.h"
#include "windows/support/Win32Error.h"

namespace orlo::win32 {
namespace {

constexpr Message kMoveFileFailed{"orlo.CSystem.MoveFileFailed", "Error moving file '%SRC%' to '%DEST%'."};
constexpr Message kMoveFolderFailed{"orlo.CSystem.MoveFolderFailed", "Error moving folder '%SRC%' to '%DEST%'."};

enum class Kind { file, folder };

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

/// Without MOVEFILE_COPY_ALLOWED: between volumes a move is a copy, which Wine's leaves partial where the disk fills.
DWORD tryRename(const std::wstring& source, const std::wstring& target)
{
    return MoveFileExW(source.c_str(), target.c_str(), 0) ? NO_ERROR : GetLastError();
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

/// A move of a file between volumes: a copy built beside the target, renamed into its place, and the source deleted.
/// Where any of it fails, the copy goes and the source stays.
DWORD copyAcross(const std::wstring& source, const std::wstring& target)
{
    if (!showsNoEntry(target))
        return ERROR_ALREADY_EXISTS;
    std::wstring copy;
    BOOL neverCancelled = FALSE;
    DWORD error = copyBeside(source, target, copy, nullptr, neverCancelled);
    if (error != NO_ERROR)
        return error;
    if ((error = tryRename(copy, target)) != NO_ERROR) {
        deleteOwnFile(copy);
        return error;
    }
    // A move takes a read-only file along, as a rename within the volume does.
    if ((error = deleteOwnFile(source)) != NO_ERROR)
        deleteOwnFile(target);
    return error;
}

DWORD moveInto(const std::wstring& source, const std::wstring& target, Kind kind)
{
    const DWORD error = tryRename(source, target);
    return error == ERROR_NOT_SAME_DEVICE && kind == Kind::file ? copyAcross(source, target) : error;
}

/// Sets the target aside until the move is through. MOVEFILE_REPLACE_EXISTING does no such thing between two volumes,
/// and replaces neither a folder nor a read-only file. A folder that could not be deleted whole is not replaced.
DWORD tryReplace(const std::wstring& source, const std::wstring& target, Kind kind)
{
    // A file in the same volume takes the target's place in one step, which replaces a link as the entry it is. It
    // keeps showing as the target did, hidden or of the system, as a copy over the target does.
    const DWORD look = GetFileAttributesW(target.c_str());
    if (kind == Kind::file && MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        showWith(target, look);
        return NO_ERROR;
    }
    if (!mayActOnEntry(target) || (kind == Kind::folder && !mayDeleteTree(target)))
        return ERROR_NOT_SUPPORTED;
    std::wstring aside;
    if (const DWORD error = setAside(target, aside))
        return error;
    const DWORD error = moveInto(source, target, kind);
    if (error == NO_ERROR) {
        showWith(target, look);
        discard(aside, kind);
    } else {
        tryRename(aside, target);
    }
    return error;
}

bool differOnlyInCase(const std::wstring& source, const std::wstring& target)
{
    return nameOf(source) != nameOf(target) && fromWideText(source)->equalsAtNoCase(*fromWideText(target));
}

/// Whether the entry at the path is spelt as the path spells it.
bool isSpeltAs(const std::wstring& path)
{
    const std::optional<FindData> entry = findEntry(path);
    return entry && nameOf(path) == entry->cFileName;
}

/// Wine answers a rename that changes the letter case alone as done, and keeps the old name. The entry goes by a free
/// name beside.
DWORD respell(const std::wstring& source, const std::wstring& target)
{
    std::wstring aside;
    DWORD error = setAside(source, aside);
    if (error == NO_ERROR && (error = tryRename(aside, target)) != NO_ERROR)
        tryRename(aside, source);
    return error;
}

/// Whether a move that the system took for done left the source in its place. A system that renames as POSIX does
/// that between two names of one file: a hard link, or a link to the source.
bool isLeftBehind(const std::wstring& source, const std::wstring& target)
{
    return source != target && !differOnlyInCase(source, target) && isSpeltAs(source);
}

DWORD tryMoveOrReplace(const std::wstring& source, const std::wstring& target, Kind kind, bool overwrite)
{
    // Other programs would take such a name for a device.
    if (isDeviceName(nameOf(source)) || isDeviceName(nameOf(target)))
        return ERROR_INVALID_NAME;
    if (!mayActOnEntry(source))
        return ERROR_NOT_SUPPORTED;
    DWORD error = moveInto(source, target, kind);
    if (isTakenError(error) && overwrite && isOfKind(source, kind) && isOfKind(target, kind)
        && !liesWithin(source, target))
        error = tryReplace(source, target, kind);
    if (error == NO_ERROR && differOnlyInCase(source, target) && !isSpeltAs(target))
        error = respell(source, target);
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
    if (!held)
        return;
    try {
        held->onCopyProgress(size, size);
    } catch (...) {
        // The move has happened, and cannot be told as failed.
        reportCurrentException(L"A listener failed when a move was done");
    }
}

void moveLocalFolder(const IURI& source, const IURI& target, bool overwrite)
{
    const std::wstring from = withoutSeparator(movablePathOf(source));
    const std::wstring to = withoutSeparator(movablePathOf(target));
    if (overlap(from, to) || tryMoveOrReplace(from, to, Kind::folder, overwrite) != NO_ERROR)
        throw CFileError(describe(kMoveFolderFailed, {{"%SRC%", source.toString()}, {"%DEST%", target.toString()}}));
}

} // namespace orlo::win32
