#pragma once

#include <cstdint>

namespace orlo {

/// Throws CInvalidArgError, naming the method and the value.
[[noreturn]] void throwOutOfRange(int value, const char* method);

/// Throws CInvalidArgError unless 0 <= value <= last.
inline void checkRange(int value, int last, const char* method)
{
    if (value < 0 || value > last)
        throwOutOfRange(value, method);
}

/// Throws CInvalidArgError for a negative size or count.
inline void checkNotNegative(int value, const char* method)
{
    if (value < 0)
        throwOutOfRange(value, method);
}

/// The size of a container that grows by `added` items. Throws std::bad_alloc when no int can hold it.
int grownSize(int size, std::uint32_t added);

} // namespace orlo
