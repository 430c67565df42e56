#pragma once

// How UTF-16 holds the code points beyond U+FFFF: as a high surrogate, D800 to DBFF, that carries the upper ten bits of
// the code point less 0x10000, followed by a low surrogate, DC00 to DFFF, that carries the lower ten. A surrogate is no
// character of its own, though UTF-8 and UTF-32 text can hold one as if it were.
namespace orlo {

inline constexpr char32_t kFirstSurrogate = 0xD800;
inline constexpr char32_t kFirstLowSurrogate = 0xDC00;
inline constexpr char32_t kLastSurrogate = 0xDFFF;
/// The first code point that takes a pair.
inline constexpr char32_t kFirstPaired = 0x10000;

/// The bits of a 16-bit unit that are those of kFirstSurrogate exactly when the unit is a surrogate, for tests of
/// several units at once.
inline constexpr char32_t kSurrogateUnitBits = 0xF800;

/// The bits of the code point that each surrogate of a pair carries.
inline constexpr int kSurrogatePayloadBits = 10;
inline constexpr char32_t kSurrogatePayload = (char32_t{1} << kSurrogatePayloadBits) - 1;

// Tests of masks, not of ranges: they are one comparison, on the paths that read text unit by unit.
constexpr bool isSurrogate(char32_t value)
{
    return (value & ~(kLastSurrogate - kFirstSurrogate)) == kFirstSurrogate;
}

/// The same test in the width of a unit, which loops over units keep when compilers turn them into vector
/// instructions; isSurrogate() widens each lane to a code point.
constexpr bool isSurrogateUnit(char16_t unit)
{
    return (unit & kSurrogateUnitBits) == kFirstSurrogate;
}

constexpr bool isHighSurrogate(char32_t value)
{
    return (value & ~kSurrogatePayload) == kFirstSurrogate;
}

constexpr bool isLowSurrogate(char32_t value)
{
    return (value & ~kSurrogatePayload) == kFirstLowSurrogate;
}

static_assert(!isSurrogate(kFirstSurrogate - 1) && isSurrogate(kFirstSurrogate) && isSurrogate(kLastSurrogate)
              && !isSurrogate(kLastSurrogate + 1) && !isSurrogate(kFirstSurrogate + kFirstPaired));
static_assert(!isSurrogateUnit(kFirstSurrogate - 1) && isSurrogateUnit(kFirstSurrogate)
              && isSurrogateUnit(kLastSurrogate) && !isSurrogateUnit(kLastSurrogate + 1));
static_assert(isHighSurrogate(kFirstLowSurrogate - 1) && !isHighSurrogate(kFirstLowSurrogate)
              && isLowSurrogate(kFirstLowSurrogate) && !isLowSurrogate(kFirstLowSurrogate - 1)
              && !isLowSurrogate(kLastSurrogate + 1));

/// The code point of a high surrogate followed by a low one.
constexpr char32_t combineSurrogates(char32_t high, char32_t low)
{
    return ((high & kSurrogatePayload) << kSurrogatePayloadBits | (low & kSurrogatePayload)) + kFirstPaired;
}

/// The first unit of the pair that holds a code point from kFirstPaired up to kMaxCodePoint.
constexpr char32_t highSurrogateOf(char32_t character)
{
    return kFirstSurrogate | (character - kFirstPaired) >> kSurrogatePayloadBits;
}

/// The second unit of that pair.
constexpr char32_t lowSurrogateOf(char32_t character)
{
    return kFirstLowSurrogate | (character & kSurrogatePayload);
}

static_assert((kLastSurrogate & kSurrogateUnitBits) == kFirstSurrogate
              && ((kFirstSurrogate - 1) & kSurrogateUnitBits) != kFirstSurrogate
              && ((kLastSurrogate + 1) & kSurrogateUnitBits) != kFirstSurrogate);

} // namespace orlo
