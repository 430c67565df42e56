#pragma once

#include <cstdint>

namespace orlo {

/// What UTF-8 came to in UTF-16.
struct WidenedText {
    int byteLength = 0;
    int length = 0; ///< In code points.
};

/// Writes UTF-8 as UTF-16 in one pass, up to its first U+0000. Malformed bytes are left out as the UTF-8 encoding
/// skips them, and so are the surrogates that UTF-8 may hold. `out` has room for one unit for each byte of `in`.
WidenedText widenUTF8(const std::uint8_t* in, int byteLength, std::uint8_t* out);

} // namespace orlo
