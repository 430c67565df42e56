#include "core/errors/CEndOfStreamError.h"

namespace orlo {

CEndOfStreamError::CEndOfStreamError(const IURI* uri)
    : CStreamError(uri ? L"Unexpected end of data stream (uri: '%URI%')." : L"Unexpected end of data stream.", uri)
{
}

} // namespace orlo
