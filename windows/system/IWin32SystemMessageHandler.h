#pragma once

#include "core/object/IBase.h"

#include <windows.h>

namespace orlo::win32 {

/// A hook that sees every message which the system object takes from the queue.
class IWin32SystemMessageHandler : public virtual IBase {
public:
    /// Returns true to consume the message, which is then neither translated nor dispatched.
    virtual bool preTranslateMessage(MSG& message) = 0;
};

} // namespace orlo::win32
