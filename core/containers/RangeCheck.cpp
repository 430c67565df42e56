#include "core/containers/RangeCheck.h"

#include "core/errors/CInvalidArgError.h"
#include "core/text/NumberText.h"

#include <limits>
#include <new>

namespace orlo {

void throwOutOfRange(int value, const char* method)
{
    throw CInvalidArgError(int32ToString(value) + " is out of range", method);
}

int grownSize(int size, std::uint32_t added)
{
    if (added > static_cast<std::uint32_t>(std::numeric_limits<int>::max() - size))
        throw std::bad_alloc();
    return size + static_cast<int>(added);
}

} // namespace orlo
