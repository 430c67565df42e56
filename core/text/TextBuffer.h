#pragma once

#include "core/memory/FreeDeleter.h"

#include <cstdint>
#include <memory>

namespace orlo {

/// The bytes that a string owns. They come from malloc, like those that a caller hands over.
using TextBuffer = std::unique_ptr<void, FreeDeleter>;

/// The zero bytes behind a text: enough to hold a whole zero unit even when the text's last unit is cut short.
constexpr int terminatorSize(int unitSize)
{
    return 2 * unitSize - 1;
}

/// Room for a text, with the terminator already behind it. Throws std::bad_alloc, also for a text too long for an int.
TextBuffer allocateText(std::int64_t byteLength, int unitSize);

} // namespace orlo
