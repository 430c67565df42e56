#pragma once

#include "data/values/COSVersionInfo.h"

namespace orlo::win32 {

/// The true version, whatever Windows reports to a program without a manifest, as major.minor.0.build. Throws
/// CException when Windows does not tell, or is an NT before Windows 2000.
COSVersionInfo getOSVersion();

} // namespace orlo::win32
