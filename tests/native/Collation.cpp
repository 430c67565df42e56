#include "core/platform/Collation.h"

namespace orlo {

// The "C" locale, which the product never leaves, orders by code unit.
int collate(const wchar_t* left, const wchar_t* right)
{
    for (; *left && *left == *right; ++left)
        ++right;
    return *left - *right;
}

} // namespace orlo
