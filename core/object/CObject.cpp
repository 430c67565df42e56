#include "core/object/CObject.h"

#include "core/object/TypeName.h"

namespace orlo {

bool CObject::getCastInfo(const std::type_info&, IBase*&, const CastExtension*&) const
{
    return true;
}

String CObject::toString() const
{
    return typeName(typeid(*this)) + " object";
}

} // namespace orlo
