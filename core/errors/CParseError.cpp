#include "core/errors/CParseError.h"

namespace orlo {

CParseError::CParseError(const String& description)
    : CError(description, "Parse error")
{
}

} // namespace orlo
