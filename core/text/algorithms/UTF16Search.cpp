#include "core/text/algorithms/UTF16Search.h"

#include "core/text/encodings/Surrogates.h"
#include "core/text/encodings/UTF16Codec.h"

#include <algorithm>
#include <array>

namespace orlo {
namespace {

constexpr int kUnitSize = UTF16Codec::unitSize();

char32_t unitAt(const std::uint8_t* at)
{
    return loadUnit<char16_t>(at);
}

/// Whether one of four units is a surrogate, tested at once.
bool holdsSurrogate(const std::uint8_t* fourUnits)
{
    constexpr std::uint64_t kLanes = 0x0001'0001'0001'0001;
    constexpr std::uint64_t kSurrogateBits = kSurrogateUnitBits * kLanes;
    constexpr std::uint64_t kSurrogateMark = kFirstSurrogate * kLanes;
    constexpr std::uint64_t kLaneTops = 0x8000 * kLanes;

    // A lane is zero where a surrogate stands; the classic test for a zero lane follows.
    const std::uint64_t marks = (loadUnit<std::uint64_t>(fourUnits) & kSurrogateBits) ^ kSurrogateMark;
    return ((marks - kLanes) & ~marks & kLaneTops) != 0;
}

/// What stands at a place where the needle's first units are.
enum class Verdict { differs, matches, textEnds };

/// A needle as the units that it begins with, and its characters for the rest.
class UnitNeedle {
public:
    explicit UnitNeedle(std::span<const char32_t> characters)
        : m_characters(characters)
    {
        std::array<std::uint8_t, 2 * UTF16Codec::kMaxCharSize> units{};
        const int firstSize = UTF16Codec::sizeOf(characters[0]);
        UTF16Codec::encode(characters[0], units.data());
        if (firstSize == kUnitSize && characters.size() > 1 && UTF16Codec::sizeOf(characters[1]) != 0)
            UTF16Codec::encode(characters[1], units.data() + kUnitSize);
        m_first = unitAt(units.data());
        m_second = unitAt(units.data() + kUnitSize);
        m_firstTwo = loadUnit<std::uint32_t>(units.data());
        m_isOneUnit = firstSize == kUnitSize && characters.size() == 1;
    }

    /// False when a character of the needle is none that UTF-16 holds, and decoding can therefore never give it.
    bool canOccur() const
    {
        return std::ranges::all_of(m_characters, [](char32_t each) { return UTF16Codec::sizeOf(each) != 0; });
    }

    /// The first place from `at` on at which the needle may begin, or `end`. Where its first unit stands, the next
    /// one must be its second unit, or a surrogate that decoding may skip. This is the scan on which the search spends
    /// its time.
    const std::uint8_t* findCandidate(const std::uint8_t* at, const std::uint8_t* end) const
    {
        if (m_isOneUnit) {
            for (; end - at >= kUnitSize; at += kUnitSize) {
                if (unitAt(at) == m_first)
                    return at;
            }
            return end;
        }

        // Four places at a time. Where none of the units behind them is a surrogate, as in most text, only the two
        // units themselves can begin a match, and they are compared at once.
        constexpr int kStep = 4 * kUnitSize;
        for (; end - at >= kStep + kUnitSize; at += kStep) {
            if (holdsSurrogate(at + kUnitSize)) {
                if (const std::uint8_t* found = findCandidateCarefully(at, at + kStep + kUnitSize);
                    found != at + kStep + kUnitSize)
                    return found;
                continue;
            }
            for (int place = 0; place < kStep; place += kUnitSize) {
                if (loadUnit<std::uint32_t>(at + place) == m_firstTwo)
                    return at + place;
            }
        }
        return findCandidateCarefully(at, end);
    }

    /// Decodes the text at a candidate as the encoding does, skipping unpaired surrogates. `behind` receives the
    /// place behind a match.
    Verdict compare(const std::uint8_t* at, const std::uint8_t* end, const std::uint8_t*& behind) const
    {
        for (const char32_t expected : m_characters) {
            DecodedChar decoded;
            for (; end - at >= kUnitSize; at += kUnitSize) {
                decoded = UTF16Codec::decode(at, static_cast<int>(end - at));
                if (decoded.size != 0)
                    break;
            }
            if (decoded.size == 0)
                return Verdict::textEnds;
            if (decoded.value != expected)
                return Verdict::differs;
            at += decoded.size;
        }
        behind = at;
        return Verdict::matches;
    }

private:
    /// As findCandidate, a unit at a time.
    const std::uint8_t* findCandidateCarefully(const std::uint8_t* at, const std::uint8_t* end) const
    {
        for (; end - at >= 2 * kUnitSize; at += kUnitSize) {
            const char32_t next = unitAt(at + kUnitSize);
            if (unitAt(at) == m_first && (next == m_second || isSurrogate(next)))
                return at;
        }
        return end;
    }

    std::span<const char32_t> m_characters;
    char32_t m_first;
    char32_t m_second;
    std::uint32_t m_firstTwo; ///< Both units as they lie in memory.
    bool m_isOneUnit;
};

/// The position of the character at `unit`, counted on from `from`. Its decoding begins behind the character before
/// it, so unpaired surrogates in between belong to it.
StringPos positionOf(const TextView& text, StringPos from, const std::uint8_t* unit)
{
    const std::uint8_t* start = text.data + from.byteOffset;
    if (text.isFlat())
        return {from.index + static_cast<int>(unit - start) / kUnitSize, static_cast<int>(unit - text.data)};

    int index = from.index;
    for (const std::uint8_t* at = start; unit - at >= kUnitSize;) {
        if (unit - at >= 4 * kUnitSize && !holdsSurrogate(at)) {
            index += 4;
            start = at += 4 * kUnitSize;
            continue;
        }
        const DecodedChar decoded = UTF16Codec::decode(at, static_cast<int>(unit - at));
        if (decoded.size == 0) {
            at += kUnitSize;
            continue;
        }
        ++index;
        start = at += decoded.size;
    }
    return {index, static_cast<int>(start - text.data)};
}

} // namespace

bool isUTF16(const TextView& text)
{
    return text.encoding->getId() == kUTF16EncodingId;
}

Match findInUTF16(const TextView& text, StringPos from, std::span<const char32_t> needle)
{
    const UnitNeedle units(needle);
    if (!units.canOccur())
        return {};

    from = text.clamp(from);
    const std::uint8_t* const end = text.data + text.byteLength;
    for (const std::uint8_t* at = text.data + from.byteOffset; (at = units.findCandidate(at, end)) != end;
         at += kUnitSize) {
        const std::uint8_t* behind = nullptr;
        switch (units.compare(at, end, behind)) {
        case Verdict::differs:
            break;
        case Verdict::textEnds:
            return {};
        case Verdict::matches: {
            const StringPos begin = positionOf(text, from, at);
            return {begin, {begin.index + static_cast<int>(needle.size()), static_cast<int>(behind - text.data)}, 0};
        }
        }
    }
    return {};
}

} // namespace orlo
