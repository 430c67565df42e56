#pragma once

#include "core/errors/CObjectError.h"

namespace orlo {

/// An object does not convert to the type that `castOrThrow` was asked for.
class CCastError : public CObjectError {
public:
    CCastError(const IBase& object, const std::type_info& target);
};

} // namespace orlo
