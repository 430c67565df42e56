#include "core/errors/CStreamClosedError.h"

namespace orlo {

CStreamClosedError::CStreamClosedError()
    : CStreamError("The stream has been closed.")
{
}

} // namespace orlo
