#include "core/errors/CURIFormatError.h"

#include "core/runtime/Localize.h"

namespace orlo {

CURIFormatError::CURIFormatError(const IURI* uri)
    : CURIError(uri ? localize("orlo.CURIFormatError.Desc", "The URI ('%URI%') has an invalid format.")
                    : localize("orlo.CURIFormatError.GeneralDesc", "The URI has an invalid format."),
                uri)
{
}

} // namespace orlo
