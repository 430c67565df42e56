#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace orlo {

/// Case maps as the library stores them. Each stream is a sequence of runs, a length and then a big-endian value:
/// a first byte below 0x80 belongs to a value that stands alone, 0xC0 + n announces n + 1 of them, and the two bytes
/// 0x8000 + n announce n + 65.
struct PackedCaseTables {
    int codePointCount = 0;
    int pageCount = 0;
    std::span<const std::uint8_t> deltas;     ///< For each entry of each page, a 15-bit difference in two bytes.
    std::span<const std::uint8_t> lowerPages; ///< For each block of code points, the number of its page in one byte.
    std::span<const std::uint8_t> upperPages;
};

/// The simple, one-to-one case mappings. Until it is built, every code point maps to itself.
class UnicodeCaseTables {
public:
    static constexpr int kPageSize = 512;

    /// False, leaving the tables clear, unless each stream unpacks to exactly its number of values.
    bool build(const PackedCaseTables& packed);
    void clear() { m_count = 0; }

    char32_t toLower(char32_t character) const { return map(character, m_lowerPages); }
    char32_t toUpper(char32_t character) const { return map(character, m_upperPages); }

private:
    // Fixed sizes leave nothing to destroy, so the tables serve until the library has unloaded.
    static constexpr std::size_t kMaxPages = 32;
    static constexpr std::size_t kMaxBlocks = 384;

    using PageNumbers = std::array<std::uint8_t, kMaxBlocks>;

    char32_t map(char32_t character, const PageNumbers& pages) const
    {
        if (character >= m_count)
            return character;
        return character + m_deltas[pages[character / kPageSize] * kPageSize + character % kPageSize];
    }

    char32_t m_count = 0;
    std::array<std::int16_t, kMaxPages * kPageSize> m_deltas{};
    PageNumbers m_lowerPages{};
    PageNumbers m_upperPages{};
};

/// The mappings of Unicode 4.0. Safe on any thread.
const UnicodeCaseTables& getUnicodeCaseTables();

} // namespace orlo
