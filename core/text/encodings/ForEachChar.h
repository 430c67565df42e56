#pragma once

#include "core/text/encodings/UTF8Codec.h"

#include <array>

namespace orlo {

/// Calls `visit` with every well-formed character of the bytes.
template <Codec C, class Visit>
void forEachChar(const C& codec, const std::uint8_t* in, int available, Visit visit)
{
    using Block = std::array<std::uint8_t, sizeof(std::uint64_t)>;
    constexpr int kBlockSize = sizeof(Block);
    constexpr std::uint64_t kHighBits = 0x8080808080808080;

    while (available >= codec.unitSize()) {
        if constexpr (std::same_as<C, UTF8Codec>) {
            for (; available > kBlockSize && !(loadUnit<std::uint64_t>(in) & kHighBits);
                 in += kBlockSize, available -= kBlockSize) {
                // The mask changes nothing, but lets the compiler drop what `visit` does for other characters.
                for (const std::uint8_t byte : loadUnit<Block>(in))
                    visit(byte & UTF8Codec::kMaxAscii);
            }
        }

        const DecodedChar decoded = codec.decode(in, available);
        if (decoded.size != 0)
            visit(decoded.value);
        const int step = decoded.size != 0 ? decoded.size : codec.unitSize();
        in += step;
        available -= step;
    }
}

} // namespace orlo
