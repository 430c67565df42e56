#pragma once

#include "core/text/encodings/Codec.h"

namespace orlo {

/// UTF-16 in the machine's byte order. A surrogate without its partner is malformed.
struct UTF16Codec {
    static constexpr int kMaxCharSize = 2 * sizeof(char16_t);

    static constexpr int unitSize() { return sizeof(char16_t); }

    static constexpr bool isSurrogate(char32_t unit) { return unit >= kHighMark && unit <= (kLowMark | kPayload); }
    static constexpr bool isLowSurrogate(char32_t unit) { return (unit & ~kPayload) == kLowMark; }

    static DecodedChar decode(const std::uint8_t* in, int available)
    {
        const char32_t first = loadUnit<char16_t>(in);
        if (!isSurrogate(first))
            return {first, unitSize()};
        if (isLowSurrogate(first) || available < kPairSize)
            return {};

        const char32_t second = loadUnit<char16_t>(in + unitSize());
        if (!isLowSurrogate(second))
            return {};
        return {((first & kPayload) << kPayloadBits | (second & kPayload)) + kFirstPaired, kPairSize};
    }

    static int sizeOf(char32_t character)
    {
        if (character < kFirstPaired)
            return isSurrogate(character) ? 0 : unitSize();
        return character <= kMaxCodePoint ? kPairSize : 0;
    }

    static void encode(char32_t character, std::uint8_t* out)
    {
        if (character < kFirstPaired) {
            storeUnit<char16_t>(character, out);
        } else {
            storeUnit<char16_t>(kHighMark | (character - kFirstPaired) >> kPayloadBits, out);
            storeUnit<char16_t>(kLowMark | (character & kPayload), out + unitSize());
        }
    }

private:
    static constexpr char32_t kHighMark = 0xD800;
    static constexpr char32_t kLowMark = 0xDC00;
    static constexpr char32_t kPayload = 0x3FF;
    static constexpr char32_t kFirstPaired = 0x10000;
    static constexpr int kPayloadBits = 10;
    static constexpr int kPairSize = kMaxCharSize;
};

} // namespace orlo
