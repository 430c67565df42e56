/*
 * Finds places in UTF-16 text where a needle may begin by comparing units directly, leaving to the
 * caller any place where a surrogate breaks the comparison; canScanUTF16() must hold before
 * scanUTF16() is called, which reads the needle's first character unchecked.
 */
#include "core/text/algorithms/UTF16Scan.h"

#include "core/text/encodings/UTF16Codec.h"

namespace orlo {
namespace {

constexpr int kUnitSize = UTF16Codec::unitSize();

/// From the first surrogate on, only decoding can tell.
bool mayMatch(const std::uint8_t* units, const std::uint8_t* end, std::span<const char32_t> needle)
{
    for (const char32_t expected : needle) {
        if (end - units < kUnitSize)
            return false;
        if (const char32_t unit = loadUnit<char16_t>(units); unit != expected)
            return UTF16Codec::isSurrogate(unit);
        units += kUnitSize;
    }
    return true;
}

} // namespace

bool canScanUTF16(const TextView& text, std::span<const char32_t> needle)
{
    // A first character of two units could never equal a single unit, so such a needle is turned
    // down.
    return !needle.empty() && UTF16Codec::sizeOf(needle.front()) == kUnitSize
        && text.encoding->getId() == kUTF16EncodingId;
}

StringPos scanUTF16(const TextView& text, StringPos from, std::span<const char32_t> needle)
{
    from = text.clamp(from);
    const std::uint8_t* const end = text.data + text.byteLength;
    const char32_t first = needle.front();
    for (const std::uint8_t* unit = text.data + from.byteOffset; end - unit >= kUnitSize; unit += kUnitSize) {
        if (loadUnit<char16_t>(unit) != first || !mayMatch(unit, end, needle))
            continue;
        const auto offset = static_cast<int>(unit - text.data);
        // A position needs a character index besides its byte offset, so the characters passed
        // since `from` are counted.
        return text.move(from, text.encoding->countChars(text.data, offset, from.byteOffset));
    }
    return StringPos::npos;
}

} // namespace orlo
