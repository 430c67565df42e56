#pragma once

#include "core/text/TextView.h"

#include <cstdint>

namespace orlo {

/// What a text comes to in another encoding.
struct EncodedSize {
    std::int64_t byteLength = 0;
    int length = 0; ///< Less than the text's own when the encoding lacks some of its characters.
};

EncodedSize measureText(const TextView& text, const ICharEncoding& target);

/// Writes the bytes that measureText() announced, and returns the place behind them.
std::uint8_t* encodeText(const TextView& text, const ICharEncoding& target, std::uint8_t* out);

} // namespace orlo
