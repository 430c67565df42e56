#pragma once

#include "core/errors/CURIError.h"

namespace orlo {

/// An operation does not serve this kind of URI.
class CURITypeNotSupportedError : public CURIError {
public:
    explicit CURITypeNotSupportedError(const IURI* uri = nullptr);
};

} // namespace orlo
