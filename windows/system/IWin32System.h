#pragma once

#include "windows/system/ISystem.h"

namespace orlo::win32 {

/// What the system object offers on Windows alone; cast the result of getSystem() to reach it.
class IWin32System : public virtual ISystem {
public:
};

} // namespace orlo::win32
