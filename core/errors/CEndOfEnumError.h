#pragma once

#include "core/errors/CInvalidObjectStateError.h"

namespace orlo {

/// An enumeration was read past its end.
class CEndOfEnumError : public CInvalidObjectStateError {
public:
    explicit CEndOfEnumError(const IBase* object = nullptr, const std::type_info* type = nullptr);
};

} // namespace orlo
