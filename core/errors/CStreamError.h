#pragma once

#include "core/errors/CURIError.h"

namespace orlo {

/// The base of the errors of streams.
class CStreamError : public CURIError {
public:
    explicit CStreamError(const String& description, const IURI* uri = nullptr);
};

} // namespace orlo
