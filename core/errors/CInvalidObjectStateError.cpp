#include "core/errors/CInvalidObjectStateError.h"

namespace orlo {

CInvalidObjectStateError::CInvalidObjectStateError(const String& reason, const IBase* object,
                                                   const std::type_info* type)
    : CObjectError(object, type, null)
{
    setDescription("The object is in an invalid state (" + getObjectDescription() + "): " + reason + ".");
}

} // namespace orlo
