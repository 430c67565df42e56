#include "core/errors/CMethodNotImplementedError.h"

namespace orlo {

CMethodNotImplementedError::CMethodNotImplementedError(const String& method, const IBase* object,
                                                       const std::type_info* type)
    : CObjectError(object, type, null)
{
    setDescription("Method not implemented (" + getObjectDescription()
                   + "): " + (method->isEmpty() ? String("unspecified method") : method) + ".");
}

} // namespace orlo
