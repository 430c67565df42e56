#pragma once

#include "core/object/IBase.h"

namespace orlo {

/// Something to be done once, on the work loop's thread.
class IAction : public virtual IBase {
public:
    virtual void run() = 0;
};

} // namespace orlo
