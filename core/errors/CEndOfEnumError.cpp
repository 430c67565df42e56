#include "core/errors/CEndOfEnumError.h"

#include "core/runtime/Localize.h"

namespace orlo {

CEndOfEnumError::CEndOfEnumError(const IBase* object, const std::type_info* type)
    : CInvalidObjectStateError(localize("orlo.CEndOfEnumError.desc", "end of enumeration already reached"), object,
                               type)
{
}

} // namespace orlo
