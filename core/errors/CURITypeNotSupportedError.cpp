#include "core/errors/CURITypeNotSupportedError.h"

#include "core/runtime/Localize.h"

namespace orlo {

CURITypeNotSupportedError::CURITypeNotSupportedError(const IURI* uri)
    : CURIError(uri ? localize("orlo.CURITypeNotSupportedError.Desc", "This type of URI ('%URI%') is not supported.")
                    : localize("orlo.CURITypeNotSupportedError.GeneralDesc", "This type URI is not supported."),
                uri)
{
}

} // namespace orlo
