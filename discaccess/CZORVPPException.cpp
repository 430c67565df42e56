/*
 * Builds the exceptions from a message and a code, which the base also receives as decimal text.
 * Library failures take both from the library, while the wrapper's own use a fixed code.
 */
#include "discaccess/CZORVPPException.h"

#include "core/text/NumberText.h"

namespace zorvpp {
namespace {

constexpr int kWrapperFailure = 1;

} // namespace

// The handle only selects this constructor; its value is not used.
CZORVPPException::CZORVPPException(ZORV_HANDLE /*library*/)
    : CZORVPPException(describe(ZORV_GetLastError()))
{
}

CZORVPPException::CZORVPPException(const orlo::String& message)
    : CZORVPPException(kWrapperFailure, message)
{
}

CZORVPPException::CZORVPPException(int code, const orlo::String& message)
    : CException(message, orlo::int32ToString(code))
    , m_code(code)
{
}

CZORVPPException CZORVPPException::describe(int code)
{
    return {code, orlo::String::fromWChars(ZORV_GetErrorMessageW(code))};
}

} // namespace zorvpp
