#pragma once

#include "core/errors/CError.h"

namespace orlo {

/// A text does not have the form that its parser expects.
class CParseError : public CError {
public:
    explicit CParseError(const String& description = null);
};

} // namespace orlo
