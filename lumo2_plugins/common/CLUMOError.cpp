/*
 * Builds the general error and echoes its message to the debugger, which clone avoids by going
 * through the copy constructor.
 */
#include "lumo2_plugins/common/CLUMOError.h"

#include "windows/support/DebugOutput.h"
#include "windows/support/WideText.h"

namespace lumo2::common {

using namespace orlo;

CLUMOError::CLUMOError(const String& message)
    : CError(message, "CLUMOError")
{
    win32::outputDebugString(win32::WideText(message).get());
    win32::outputDebugString(L"\n");
}

P<CException> CLUMOError::clone() const
{
    return newObject<CLUMOError>(*this);
}

} // namespace lumo2::common
