/*
 * Reads and writes UTF-16 characters of one or two units, telling them apart by the surrogate
 * range, and reports what it cannot read or write as size 0.
 */
#pragma once

#include "core/text/encodings/Codec.h"
#include "core/text/encodings/Surrogates.h"

namespace orlo {

/// UTF-16 in the machine's byte order. A surrogate without its partner is malformed.
struct UTF16Codec {
    static constexpr int kMaxCharSize = 2 * sizeof(char16_t);

    static constexpr int unitSize() { return sizeof(char16_t); }

    static DecodedChar decode(const std::uint8_t* in, int available)
    {
        const char32_t first = loadUnit<char16_t>(in);
        if (!isSurrogate(first))
            return {first, unitSize()};
        if (isLowSurrogate(first) || available < kPairSize)
            return {};

        const char32_t second = loadUnit<char16_t>(in + unitSize());
        // The second unit is not consumed, so a caller that steps on by one unit reads it afresh
        // and loses only the unpaired surrogate.
        if (!isLowSurrogate(second))
            return {};
        return {combineSurrogates(first, second), kPairSize};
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
            // U+1F600 less 0x10000 is 0xF600: its upper ten bits give D83D, its lower ten DE00.
            storeUnit<char16_t>(highSurrogateOf(character), out);
            storeUnit<char16_t>(lowSurrogateOf(character), out + unitSize());
        }
    }

private:
    static constexpr int kPairSize = kMaxCharSize;
};

} // namespace orlo
