#include "core/errors/CError.h"

namespace orlo {

CError::CError(const String& description, const String& title)
    : CException(orUnspecified(description), title->isNull() ? String("Error") : title)
{
}

} // namespace orlo
