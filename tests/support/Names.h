#pragma once

#include "core/containers/Enumeration.h"
#include "tests/support/Text.h"

namespace orlo {

/// The strings of an enumeration, each followed by a semicolon.
inline std::string listOf(P<IConstEnum> names)
{
    std::string list;
    for (const String& name : stringsOf(std::move(names)))
        list += utf8(name) + ';';
    return list;
}

} // namespace orlo
