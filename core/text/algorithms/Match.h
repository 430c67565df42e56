#pragma once

#include "core/text/StringPos.h"

namespace orlo {

/// Where a needle was found. False when none was.
struct Match {
    StringPos begin = StringPos::npos;
    StringPos end = StringPos::npos;
    int needle = -1;

    explicit operator bool() const { return needle >= 0; }

    /// Returns where the match begins, and tells `which`, unless null, the needle's number.
    StringPos report(int* which) const
    {
        if (which)
            *which = needle;
        return begin;
    }
};

} // namespace orlo
