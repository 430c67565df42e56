#include "core/errors/CStreamError.h"

namespace orlo {

CStreamError::CStreamError(const String& description, const IURI* uri)
    : CURIError(description, uri)
{
}

} // namespace orlo
