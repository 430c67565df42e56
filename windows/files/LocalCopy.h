#pragma once

#include "core/object/P.h"

namespace orlo {
class ICopyProgressListener;
class IURI;
} // namespace orlo

namespace orlo::win32 {

class FileOperations;

/// Carries out ISystem::getLocalCopy.
P<IURI> getLocalCopy(const FileOperations& files, const IURI& folder, const IURI& uri, ICopyProgressListener* listener);

} // namespace orlo::win32
