#include "core/text/algorithms/UTF16Search.h"

#include "core/text/algorithms/UTF16Candidates.h"
#include "core/text/encodings/Surrogates.h"
#include "core/text/encodings/UTF16Codec.h"

#include <algorithm>

namespace orlo {
namespace {

constexpr int kUnitSize = UTF16Codec::unitSize();

/// The units that positionOf() counts at once where no surrogate is among them.
constexpr int kRunUnits = 16;
constexpr int kRunSize = kRunUnits * kUnitSize;

/// Whether a run of units holds a surrogate, tested without a branch, which compilers turn into vector instructions.
bool holdsSurrogate(const std::uint8_t* run)
{
    // The compilers vectorise no reduction of bool.
    std::uint16_t holds = 0;
    for (int at = 0; at < kRunSize; at += kUnitSize)
        holds |= isSurrogateUnit(loadUnit<char16_t>(run + at));
    return holds != 0;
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
        if (unit - at >= kRunSize && !holdsSurrogate(at)) {
            index += kRunUnits;
            start = at += kRunSize;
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
