#pragma once

#include "discaccess/CZORVPPException.h"
#include "discaccess/Vocabulary.h"

namespace zorvpp {

/// The root of a data disc has a scheme under which its entries cannot be named.
class CUnknownURIScheme : public CZORVPPException {
public:
    explicit CUnknownURIScheme(const IURI& root)
        : CZORVPPException(L"Unknown URI Scheme (" + root.getScheme() + L")")
    {
    }
};

} // namespace zorvpp
