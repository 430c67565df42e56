#pragma once

#include "core/errors/CException.h"

namespace orlo {

/// The general error. A null description becomes "Unspecified error", a null title "Error".
class CError : public CException {
public:
    explicit CError(const String& description = null, const String& title = null);
};

} // namespace orlo
