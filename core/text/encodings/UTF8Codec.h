/*
 * Reads and writes UTF-8 sequences of one to four bytes. ASCII is answered at once and longer
 * sequences go to decodeSequence, while encode works from the last byte to the first, with the
 * length that sizeOf gives.
 */
#pragma once

#include "core/text/encodings/Codec.h"

#include <bit>

namespace orlo {

/// UTF-8 as stored files may hold it: surrogates and overlong forms are accepted, save those that begin with C0.
struct UTF8Codec {
    static constexpr int kMaxCharSize = 4;
    static constexpr char32_t kMaxAscii = 0x7F;

    static constexpr int unitSize() { return 1; }

    static DecodedChar decode(const std::uint8_t* in, int available)
    {
        return in[0] <= kMaxAscii ? DecodedChar{in[0], 1} : decodeSequence(in, available);
    }

    static int sizeOf(char32_t character)
    {
        if (character <= kMaxAscii)
            return 1;
        if (character <= kMaxOfTwoBytes)
            return 2;
        if (character <= kMaxOfThreeBytes)
            return 3;
        return character <= kMaxCodePoint ? 4 : 0;
    }

    static void encode(char32_t character, std::uint8_t* out)
    {
        const int size = sizeOf(character);
        // Each trail byte takes the lowest six bits, and what is left goes into the lead byte:
        // U+20AC becomes AC, then 82, then E2.
        for (int i = size - 1; i > 0; --i, character >>= kTrailBits)
            out[i] = static_cast<std::uint8_t>(kTrailMark | (character & kTrailPayload));
        out[0] = static_cast<std::uint8_t>(kLeadMarks[size] | character);
    }

private:
    static constexpr char32_t kMaxOfTwoBytes = 0x7FF;
    static constexpr char32_t kMaxOfThreeBytes = 0xFFFF;
    static constexpr std::uint8_t kLeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0}; // by the size of the sequence
    static constexpr std::uint8_t kTrailMark = 0x80;
    static constexpr std::uint8_t kTrailPayload = 0x3F;
    static constexpr int kTrailBits = 6;

    static DecodedChar decodeSequence(const std::uint8_t* in, int available)
    {
        // The leading one bits give the length: E2 has three, while a trail byte has one and is
        // rejected as a lead.
        const int size = std::countl_one(in[0]);
        if (size < 2 || size > kMaxCharSize || size > available || in[0] == kLeadMarks[2])
            return {};

        char32_t value = in[0] ^ kLeadMarks[size];
        for (int i = 1; i < size; ++i) {
            if ((in[i] & ~kTrailPayload) != kTrailMark)
                return {};
            value = value << kTrailBits | (in[i] & kTrailPayload);
        }
        // Four bytes can hold more than Unicode does: F4 90 80 80 comes to 0x110000 and is
        // rejected.
        return value <= kMaxCodePoint ? DecodedChar{value, size} : DecodedChar{};
    }
};

} // namespace orlo
