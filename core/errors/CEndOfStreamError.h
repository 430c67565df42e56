#pragma once

#include "core/errors/CStreamError.h"

namespace orlo {

/// A stream ended before it had given the bytes that were asked for.
class CEndOfStreamError : public CStreamError {
public:
    explicit CEndOfStreamError(const IURI* uri = nullptr);
};

} // namespace orlo
