#include "core/errors/CCastError.h"

#include "core/object/Cast.h"
#include "core/object/TypeName.h"

namespace orlo {

CCastError::CCastError(const IBase& object, const std::type_info& target)
    : CObjectError(&object, nullptr, null)
{
    setTitle("Cast error");
    setDescription("Error casting a '" + typeName(typeid(object)) + "' object to '" + typeName(target) + "'.");
}

void throwCastError(const IBase& object, const std::type_info& target)
{
    throw CCastError(object, target);
}

} // namespace orlo
