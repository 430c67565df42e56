#include "core/errors/CInvalidArgError.h"

namespace orlo {

CInvalidArgError::CInvalidArgError(const String& argument, const String& method, const IBase* object,
                                   const std::type_info* type)
    : CObjectError(object, type, null)
{
    const String methodText = method->isEmpty() ? String("unspecified method") : method;
    const String argumentText = argument->isEmpty() ? String("unspecified argument") : argument;
    setDescription("An invalid argument was passed to method '" + methodText + "' of '" + getObjectDescription()
                   + "': " + argumentText);
}

} // namespace orlo
