#pragma once

#include "core/text/String.h"

#include <optional>

#include <windows.h>

#include <shellapi.h>

namespace orlo::win32 {

class CItemIDList;

/// What SHGetFileInfoW tells of the item with that absolute list; nothing when it fails. `wantedAttributes` counts
/// with SHGFI_ATTR_SPECIFIED.
std::optional<SHFILEINFOW> getItemInfo(const CItemIDList& list, UINT flags, DWORD wantedAttributes = 0);

/// The type name and icon index that a file of this name and these attributes would have; it need not exist.
std::optional<SHFILEINFOW> getTypeInfo(const String& name, DWORD attributes);

} // namespace orlo::win32
