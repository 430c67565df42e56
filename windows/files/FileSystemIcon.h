#pragma once

#include "core/object/P.h"

namespace orlo {
class IURI;
}

namespace orlo::win32 {

/// A URI that holds the built-in picture of a local drive, 16 by 16 pixels.
P<IURI> createFileSystemIconURI();

} // namespace orlo::win32
