#pragma once

#include <cstdint>
#include <span>

namespace orlo {

/// The places of UTF-16 text at which a needle may begin, found without decoding: where its first unit stands,
/// followed by its second, or by a surrogate that decoding may skip. Every place at which the search over code points
/// finds the needle is among them. Keeps a few of the needle's units, and nothing of the needle itself.
class UTF16Candidates {
public:
    /// The needle is not empty.
    explicit UTF16Candidates(std::span<const char32_t> needle);

    /// The first candidate from `at` on, or `end`. The search spends its time here.
    const std::uint8_t* findFrom(const std::uint8_t* at, const std::uint8_t* end) const;

private:
    std::uint16_t mayBeginWith(char16_t unit, char16_t second) const;
    bool mayBeginIn(const std::uint8_t* stretch) const;
    std::uint16_t placesIn(const std::uint8_t* block) const;

    // The units that the tests look at, and how far they stand behind the first. A needle of one unit is its own
    // second and far unit.
    char16_t m_first;
    int m_secondSize;
    char16_t m_second;
    int m_farSize;
    char16_t m_far;
};

} // namespace orlo
