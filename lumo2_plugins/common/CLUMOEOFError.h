#pragma once

#include "core/errors/CError.h"

namespace lumo2::common {

/// The regular end of a source's stream. It is no `CLUMOError`, so that a host can tell it from a failure.
class CLUMOEOFError : public orlo::CError {
public:
    explicit CLUMOEOFError(const orlo::String& message);

    orlo::P<orlo::CException> clone() const override;
};

} // namespace lumo2::common
