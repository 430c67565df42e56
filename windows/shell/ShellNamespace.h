#pragma once

#include "core/object/P.h"
#include "core/text/String.h"

namespace orlo {
class IConstEnum;
class IFileObject;
class IFileObjectCursor;
class IURI;
} // namespace orlo

// The ways between paths, URIs and the items of the shell namespace. The calling thread must have initialised COM.
namespace orlo::win32 {

class CItemIDList;

/// A "file" URI as it is, and for a "shellid" URI that of its item's path. Throws CError for an item without a path
/// and CURITypeNotSupportedError for any other scheme.
P<IURI> toFileURI(const IURI& uri);

/// With `addSeparator` the path ends in one. Throws CError for an item without a path.
String pathFromItemIDList(const CItemIDList& list, bool addSeparator);
P<IURI> uriFromItemIDList(const CItemIDList& list, bool addSeparator);
/// The "file" URI of a folder that has a path and the "shellid" URI of any other, both ending in "/".
P<IURI> folderURIFromItemIDList(const CItemIDList& list);

/// Throws CError when the shell knows no such item.
P<CItemIDList> itemIDListFromPath(const String& path);
/// The list of a "file" or "shellid" URI; null for any other scheme.
P<CItemIDList> itemIDListFromURI(const IURI& uri);

/// The empty list.
P<CItemIDList> getDesktopItemIDList();
/// Null when the shell has no such folder.
P<CItemIDList> getSpecialFolderItemIDList(int csidl);
/// Always a "shellid" URI, also of a folder that has a path; null when the shell has no such folder.
P<IURI> getSpecialFolderShellURI(int csidl);

/// The URIs of all levels from the desktop down to `folder`: "file" URIs where a level below the desktop has a path,
/// "shellid" URIs otherwise. Throws CURITypeNotSupportedError for any other scheme.
P<IConstEnum> getShellPathURIs(const IURI& folder);

/// The desktop or the item that a "shellid" URI names. Throws CURITypeNotSupportedError for any other scheme.
P<IFileObject> getShellFileObject(const IURI& uri);

/// A cursor over what the shell shows in the folder of a "file" or "shellid" URI.
P<IFileObjectCursor> createShellCursor(const IURI& folder);

/// The icon of the item behind a "file" URI, in its `open` state if asked; null when there is no such item.
P<IURI> getShellIconURI(const IURI& uri, bool open);

} // namespace orlo::win32
