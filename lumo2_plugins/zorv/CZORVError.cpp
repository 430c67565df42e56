/*
 * Turns the disc library's last error into an exception, fetching the code once so that title and
 * description agree.
 */
#include "lumo2_plugins/zorv/CZORVError.h"

#include "core/text/FormatText.h"
#include "discaccess/zorv2.h"

namespace lumo2::zorv {

using namespace orlo;

CZORVError::CZORVError()
    : CLUMOError(null)
{
    const int code = ZORV_GetLastError();
    setDescription(formatText("%s (%d)", String::fromWChars(ZORV_GetErrorMessageW(code)), code));
    setTitle(formatText("%d", code));
}

} // namespace lumo2::zorv
