#include "core/platform/StaticData.h"

#include <functional>

// The linker puts code and constants between these two.
extern "C" const char __executable_start[];
extern "C" const char __data_start[];

namespace orlo {

bool isReadOnlyStatic(const void* address)
{
    const std::less<const void*> before;
    return !before(address, __executable_start) && before(address, __data_start);
}

} // namespace orlo
