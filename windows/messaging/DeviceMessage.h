#pragma once

#include "core/io/IURI.h"

#include <vector>

#include <windows.h>

namespace orlo::win32 {

/// The root folders, from A to Z, of the volumes that the lParam of a device's arrival or removal names. None for a
/// device that is no volume.
std::vector<P<IURI>> volumeRootsOf(LPARAM broadcast);

} // namespace orlo::win32
