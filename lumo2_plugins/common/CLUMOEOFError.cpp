/*
 * Builds the end-of-stream error under its own name and clones it as the same type.
 */
#include "lumo2_plugins/common/CLUMOEOFError.h"

namespace lumo2::common {

using namespace orlo;

CLUMOEOFError::CLUMOEOFError(const String& message)
    : CError(message, "CLUMOEOFError")
{
}

P<CException> CLUMOEOFError::clone() const
{
    return newObject<CLUMOEOFError>(*this);
}

} // namespace lumo2::common
