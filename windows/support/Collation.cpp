#include "core/platform/Collation.h"

#include <cwchar>

namespace orlo {

int collate(const wchar_t* left, const wchar_t* right)
{
    return std::wcscoll(left, right);
}

} // namespace orlo
