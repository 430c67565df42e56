#pragma once

#include "core/errors/CObjectError.h"

namespace orlo {

/// An object does not offer an operation of its interface.
class CMethodNotImplementedError : public CObjectError {
public:
    explicit CMethodNotImplementedError(const String& method = {}, const IBase* object = nullptr,
                                        const std::type_info* type = nullptr);
};

} // namespace orlo
