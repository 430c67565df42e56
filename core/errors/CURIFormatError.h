#pragma once

#include "core/errors/CURIError.h"

namespace orlo {

/// A URI does not have the form that its scheme asks for.
class CURIFormatError : public CURIError {
public:
    explicit CURIFormatError(const IURI* uri = nullptr);
};

} // namespace orlo
