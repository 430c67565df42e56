#include "core/errors/CReadOnlyError.h"

#include "core/runtime/Localize.h"

namespace orlo {

CReadOnlyError::CReadOnlyError(const String& objectDescription)
    : CError(localize(L"orlo.readOnlyErrorObjectDesc", L"The object (%DESC%) is read-only and cannot be changed.")
                 .replaceAll(L"%DESC%", objectDescription))
{
}

} // namespace orlo
