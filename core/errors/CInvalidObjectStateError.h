#pragma once

#include "core/errors/CObjectError.h"

namespace orlo {

/// An object cannot do what was asked in the state that it is in.
class CInvalidObjectStateError : public CObjectError {
public:
    /// `reason` has no full stop at its end.
    explicit CInvalidObjectStateError(const String& reason, const IBase* object = nullptr,
                                      const std::type_info* type = nullptr);
};

} // namespace orlo
