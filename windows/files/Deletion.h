#pragma once

#include <optional>
#include <string>

#include <windows.h>

namespace orlo {
class IURI;
}

// Deleting local entries. Each deletion answers false for an entry that is not there and throws CError for one that
// stays. A link is deleted itself, never what it points to.
namespace orlo::win32 {

/// The path to delete for a URI. None for another scheme, and none for a path that Windows would take for something
/// else than the one entry it spells: an empty one, a pattern, or one whose last name is all dots and blanks.
std::optional<std::wstring> deletablePathOf(const IURI& uri);

/// Also deletes a read-only file.
bool deleteFileByPath(const std::wstring& path);

/// Deletes a file that the caller made itself, read-only or not, and answers the error. It asks nothing of links.
DWORD deleteOwnFile(const std::wstring& path);

/// The folder must be empty.
bool removeFolderByPath(const std::wstring& path);

/// Deletes nothing of a tree that mayDeleteTree refuses, and stops at the first entry that cannot be deleted.
bool deleteTreeByPath(const std::wstring& path);

/// Whether a tree delete could now remove every entry of the folder: not where it holds a link that the system would
/// act through, as Wine does, nor an entry that another program holds open, whatever it shares.
bool mayDeleteTree(const std::wstring& folder);

/// Moves a file, or a folder with all it holds, to the recycle bin. What no bin can take, as on a network drive, the
/// shell deletes for good.
bool shellDeleteUndoable(const std::wstring& path);

} // namespace orlo::win32
