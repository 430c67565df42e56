#pragma once

#include <string>

namespace orlo::win32 {

/// Whether `entry`, which need not exist yet, is the existing file or folder `folder` or lies below it. It goes by what
/// the paths lead to, so it sees through letter case, short names, links and substituted drives.
bool liesWithin(const std::wstring& entry, const std::wstring& folder);

} // namespace orlo::win32
