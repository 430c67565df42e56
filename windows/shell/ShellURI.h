#pragma once

#include "core/object/P.h"

namespace orlo {
class IURI;
}

namespace orlo::win32 {

class CItemIDList;

inline constexpr wchar_t kShellScheme[] = L"shellid";

/// Writes each item's data as one path segment in hexadecimal: "shellid:/141f/00ab". A folder's path ends in "/".
P<IURI> itemIDListToShellURI(const CItemIDList& list, bool folder);

/// Reads the list back; "shellid:/", the desktop, gives an object that holds no list. Throws CURITypeNotSupportedError
/// for another scheme, CURIFormatError for a rootless path or an oversized item, and CParseError for a bad digit.
P<CItemIDList> shellURIToItemIDList(const IURI& uri);

} // namespace orlo::win32
