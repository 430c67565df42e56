#pragma once

#include "core/object/CObject.h"
#include "windows/threads/ISignalFactory.h"

namespace orlo::win32 {

/// Makes signals over Windows events.
class CSignalFactory final : public CObject, public virtual ISignalFactory {
public:
    P<ISignal> createSignal() override;
};

} // namespace orlo::win32
