#pragma once

#include "core/errors/CError.h"

namespace orlo {

/// An object that was asked for does not exist.
class CNoSuchObjectError : public CError {
public:
    explicit CNoSuchObjectError(const String& description = null);
};

} // namespace orlo
