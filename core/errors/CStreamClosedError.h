#pragma once

#include "core/errors/CStreamError.h"

namespace orlo {

/// A stream was used after it had been closed.
class CStreamClosedError : public CStreamError {
public:
    CStreamClosedError();
};

} // namespace orlo
