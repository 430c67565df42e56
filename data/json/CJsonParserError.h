#pragma once

#include "core/errors/CError.h"

namespace orlo {

/// A JSON text holds a value that cannot be read.
class CJsonParserError : public CError {
public:
    explicit CJsonParserError(const String& description)
        : CError(description, "JSONParser Error")
    {
    }
};

} // namespace orlo
