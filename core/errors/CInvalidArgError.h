#pragma once

#include "core/errors/CObjectError.h"

namespace orlo {

/// An operation was given an argument that it cannot take.
class CInvalidArgError : public CObjectError {
public:
    explicit CInvalidArgError(const String& argument = {}, const String& method = {}, const IBase* object = nullptr,
                              const std::type_info* type = nullptr);
};

} // namespace orlo
