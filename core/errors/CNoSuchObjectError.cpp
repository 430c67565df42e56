#include "core/errors/CNoSuchObjectError.h"

#include "core/runtime/Localize.h"

namespace orlo {

CNoSuchObjectError::CNoSuchObjectError(const String& description)
    : CError(description->isNull() ? localize("orlo.CNoSuchObjectError.desc", "No such object.") : description)
{
}

} // namespace orlo
