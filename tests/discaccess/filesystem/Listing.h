#pragma once

#include "data/filesystem/IFileObjectCursor.h"
#include "tests/support/Text.h"

#include <string>

namespace zorvpp {

/// The names that a cursor has yet to reach, each folder with what it holds: "a(b c) d".
inline std::string listing(const orlo::P<orlo::IFileObjectCursor>& cursor)
{
    std::string names;
    while (cursor->next()) {
        names += (names.empty() ? "" : " ") + orlo::utf8(cursor->getName());
        if (cursor->isFolder())
            names += "(" + listing(cursor->createChildCursor()) + ")";
    }
    return names;
}

} // namespace zorvpp
