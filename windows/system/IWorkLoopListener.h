#pragma once

#include "core/object/IBase.h"

namespace orlo {

/// Watches ISystem::run.
class IWorkLoopListener : public virtual IBase {
public:
    /// The loop has run out of messages and is about to wait.
    virtual void onIdle() = 0;
};

} // namespace orlo
