#pragma once

#include "data/values/CVersion.h"

#include <windows.h>

namespace orlo::win32 {

/// The file version in the fixed part of a version resource.
class CFileVersion final : public CVersion {
public:
    explicit CFileVersion(const VS_FIXEDFILEINFO& fixed)
        : CVersion(HIWORD(fixed.dwFileVersionMS), LOWORD(fixed.dwFileVersionMS), HIWORD(fixed.dwFileVersionLS),
                   LOWORD(fixed.dwFileVersionLS))
    {
    }
};

} // namespace orlo::win32
