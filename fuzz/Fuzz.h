#pragma once

#include <cstdio>
#include <cstdlib>
#include <source_location>

#include <fuzzer/FuzzedDataProvider.h>

namespace orlo {

/// Each target defines this. An exception that leaves it is a finding.
void fuzz(FuzzedDataProvider& input);

/// Makes a finding of a property that does not hold.
inline void require(bool property, std::source_location where = std::source_location::current())
{
    if (property)
        return;
    std::fprintf(stderr, "%s:%u: the property does not hold\n", where.file_name(), where.line());
    std::abort();
}

} // namespace orlo
