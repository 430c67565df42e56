#pragma once

#include "core/errors/CError.h"

namespace lumo2::common {

/// The framework's general error. Making one writes the message to the debugger's output; copying one does not.
class CLUMOError : public orlo::CError {
public:
    explicit CLUMOError(const orlo::String& message);

    /// Returns a plain `CLUMOError`, also for a subclass.
    orlo::P<orlo::CException> clone() const override;
};

} // namespace lumo2::common
