#pragma once

#include "core/platform/ISignal.h"

namespace orlo {

/// Makes signals.
class ISignalFactory : public virtual IBase {
public:
    /// The new signal is not set. Throws CError when the system cannot make one.
    virtual P<ISignal> createSignal() = 0;
};

const P<ISignalFactory>& getSignalFactory();

} // namespace orlo
