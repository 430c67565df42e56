/*
 * Allocates text storage with zeros behind it.
 */
#include "core/text/TextBuffer.h"

#include <algorithm>
#include <climits>
#include <new>

namespace orlo {

TextBuffer allocateText(std::int64_t byteLength, int unitSize)
{
    const std::int64_t size = byteLength + terminatorSize(unitSize);
    // An oversized request takes the same path as a failed malloc.
    TextBuffer buffer(size <= INT_MAX ? std::malloc(static_cast<std::size_t>(size)) : nullptr);
    if (!buffer)
        throw std::bad_alloc();
    // With two-byte units, a 5-byte text gets zeros at 5, 6 and 7, so the unit at 6 is zero.
    std::fill_n(static_cast<std::uint8_t*>(buffer.get()) + byteLength, terminatorSize(unitSize), 0);
    return buffer;
}

} // namespace orlo
