#pragma once

#include "core/object/P.h"

namespace orlo {
class IURI;
}

// The system object's ways to a file that other programs have a say in, as ISystem describes them.
namespace orlo::win32 {

void shellOpen(const IURI& uri);
P<IURI> getAssociatedApplication(const IURI& file);
bool waitForExclusiveAccess(const IURI& file, int timeoutMs, int pollMs, bool mustExist);

} // namespace orlo::win32
