#include "core/text/algorithms/UTF16Search.h"

#include "core/text/algorithms/UTF16Candidates.h"
#include "core/text/encodings/Surrogates.h"
#include "core/text/encodings/UTF16Codec.h"

#include <algorithm>

namespace orlo {
namespace {

constexpr int kUnitSize = UTF16Codec::unitSize();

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

/// What stands at a place where the needle may begin.
enum class Verdict { differs, matches, textEnds };

/// False when a character of the needle is none that UTF-16 holds, and decoding can therefore never give it.
bool canOccur(std::span<const char32_t> needle)
{
    return std::ranges::all_of(needle, [](char32_t each) { return UTF16Codec::sizeOf(each) != 0; });
}

/// Decodes the text at a candidate as the encoding does, skipping unpaired surrogates. `behind` receives the place
/// behind a match.
Verdict compare(std::span<const char32_t> needle, const std::uint8_t* at, const std::uint8_t* end,
                const std::uint8_t*& behind)
{
    for (const char32_t expected : needle) {
        // A unit that is the character itself is that character whatever surrounds it, as in most text; only where
        // the two differ may a pair or an unpaired surrogate stand, which decoding tells apart.
        if (end - at >= kUnitSize && loadUnit<char16_t>(at) == expected) {
            at += kUnitSize;
            continue;
        }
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
    if (!canOccur(needle))
        return {};

    from = text.clamp(from);
    const std::uint8_t* const end = text.data + text.byteLength;
    const UTF16Candidates candidates(needle);
    for (const std::uint8_t* at = text.data + from.byteOffset; (at = candidates.findFrom(at, end)) != end;
         at += kUnitSize) {
        const std::uint8_t* behind = nullptr;
        switch (compare(needle, at, end, behind)) {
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
