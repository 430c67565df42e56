#pragma once

#include "windows/shell/CFileType.h"

#include <span>
#include <vector>

namespace orlo::win32 {

/// One type each for the images, audio, video, text, compressed and system files among `types`, in that order. A group
/// has the extensions of all its members and the first icon that is not the blank page; one without any is left out.
std::vector<P<CFileType>> buildFileTypeGroups(std::span<const P<CFileType>> types);

} // namespace orlo::win32
