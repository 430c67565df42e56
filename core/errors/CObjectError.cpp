#include "core/errors/CObjectError.h"

#include "core/object/TypeName.h"

namespace orlo {

namespace {

String describe(const IBase* object, const std::type_info* type)
{
    if (object)
        return "object: " + object->toString();
    return type ? "object class: " + typeName(*type) : String("unknown object");
}

} // namespace

CObjectError::CObjectError(const IBase* object, const std::type_info* type, const String& description)
    : CError(null, "Object error")
    , m_objectDescription(describe(object, type))
{
    setDescription(description->isNull() ? m_objectDescription
                                         : description.replaceAll("%OBJECTDESC%", m_objectDescription));
}

} // namespace orlo
