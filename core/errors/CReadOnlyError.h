#pragma once

#include "core/errors/CError.h"

namespace orlo {

/// An object that cannot be changed was asked to change.
class CReadOnlyError : public CError {
public:
    explicit CReadOnlyError(const String& objectDescription);
};

} // namespace orlo
