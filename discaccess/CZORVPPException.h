#pragma once

#include "core/errors/CException.h"
#include "discaccess/zorv2.h"

namespace zorvpp {

/// A failure of the disc library or of its wrapper. The title is the code in decimal.
class CZORVPPException : public orlo::CException {
public:
    /// Describes the calling thread's last failed call of the library.
    explicit CZORVPPException(ZORV_HANDLE library);
    /// A failure of the wrapper itself, with the code 1.
    explicit CZORVPPException(const orlo::String& message);

    int getCode() const { return m_code; }

private:
    CZORVPPException(int code, const orlo::String& message);
    static CZORVPPException describe(int code);

    int m_code;
};

} // namespace zorvpp
