#include "core/containers/CEmptyEnum.h"

#include "core/errors/CEndOfEnumError.h"

namespace orlo {

P<IBase> CEmptyEnum::nextMutable()
{
    throw CEndOfEnumError(this);
}

} // namespace orlo
