#pragma once

#include "core/text/encodings/Codec.h"

#include <array>

namespace orlo {

/// Every 32-bit value is a character.
struct UTF32Codec {
    static constexpr int kMaxCharSize = sizeof(char32_t);

    static constexpr int unitSize() { return sizeof(char32_t); }
    static DecodedChar decode(const std::uint8_t* in, int) { return {loadUnit<char32_t>(in), unitSize()}; }
    static int sizeOf(char32_t) { return unitSize(); }
    static void encode(char32_t character, std::uint8_t* out) { storeUnit<char32_t>(character, out); }
};

/// A byte is its own code point, and "?" stands in for every other character.
struct Latin1Codec {
    static constexpr int kMaxCharSize = 1;

    static constexpr int unitSize() { return 1; }
    static DecodedChar decode(const std::uint8_t* in, int) { return {in[0], 1}; }
    static int sizeOf(char32_t) { return 1; }

    static void encode(char32_t character, std::uint8_t* out)
    {
        storeUnit<std::uint8_t>(character <= UINT8_MAX ? character : U'?', out);
    }
};

/// Reads each byte through the system's ANSI code page. Writes as the "C" locale does, a code point as the byte of
/// the same value, but only where the code page reads that byte back as the same character.
class CodePageCodec {
public:
    static constexpr int kMaxCharSize = 1;

    static constexpr int unitSize() { return 1; }
    DecodedChar decode(const std::uint8_t* in, int) const { return {m_table[in[0]], 1}; }
    int sizeOf(char32_t character) const { return character < m_table.size() && m_table[character] == character; }
    static void encode(char32_t character, std::uint8_t* out) { storeUnit<std::uint8_t>(character, out); }

private:
    using Table = std::array<char16_t, UINT8_MAX + 1>;

    static const Table& systemTable();

    const Table& m_table = systemTable();
};

} // namespace orlo
