#pragma once

#include "core/io/IURI.h"
#include "core/text/String.h"

namespace orlo {

inline constexpr wchar_t kFileScheme[] = L"file";

/// In any letter case.
inline bool isFileURI(const IURI& uri)
{
    return uri.isScheme(kFileScheme);
}

} // namespace orlo
