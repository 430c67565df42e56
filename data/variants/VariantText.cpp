/*
 * Orders texts by code point, and takes a short cut over the raw bytes where that gives the same
 * answer. Two texts that are both UTF-16 or both UTF-8 are first compared unit by unit; where the
 * first difference cannot settle the order, the short cut gives no result and both texts are
 * decoded side by side by VariantTextReader. Texts in different encodings are decoded from the
 * start. The short cuts must agree with the reader, or sorted keys could no longer be found.
 */
#include "data/variants/VariantText.h"

#include "core/text/String.h"
#include "core/text/encodings/Surrogates.h"
#include "core/text/encodings/UTF16Codec.h"

#include <algorithm>
#include <optional>
#include <span>

namespace orlo {
namespace {

constexpr std::uint8_t kFirstNonAscii = 0x80;

// The span refers to the string's own data, so it is valid only as long as the string is.
std::span<const std::uint8_t> bytesOf(const IString& text)
{
    return {static_cast<const std::uint8_t*>(text.getData()), static_cast<std::size_t>(text.getByteLength())};
}

int signOf(int difference)
{
    return (difference > 0) - (difference < 0);
}

/// Where the units differ, and neither is a surrogate, they alone decide: any lone surrogate before them is the same
/// in both. A text that is a prefix of the other sorts first, since every further unit adds a code point or turns a
/// lone high surrogate into a larger one.
std::optional<int> compareUTF16(std::span<const std::uint8_t> left, std::span<const std::uint8_t> right)
{
    constexpr std::size_t kUnitSize = sizeof(char16_t);
    // The division drops an odd last byte, just as the reader stops before an incomplete unit.
    const std::size_t leftUnits = left.size() / kUnitSize;
    const std::size_t rightUnits = right.size() / kUnitSize;
    const std::size_t units = std::min(leftUnits, rightUnits);
    std::size_t at = 0;
    while (at < units
           && loadUnit<char16_t>(left.data() + at * kUnitSize) == loadUnit<char16_t>(right.data() + at * kUnitSize))
        ++at;
    if (at == units)
        return signOf(static_cast<int>(leftUnits) - static_cast<int>(rightUnits));

    const char32_t one = loadUnit<char16_t>(left.data() + at * kUnitSize);
    const char32_t other = loadUnit<char16_t>(right.data() + at * kUnitSize);
    // Units and code points can disagree here: U+10000 begins with the unit 0xD800, which is less
    // than 0xFFFF, yet it sorts after U+FFFF.
    if (isSurrogate(one) || isSurrogate(other))
        return std::nullopt;
    return one < other ? -1 : 1;
}

/// Bytes below 0x80 are whole characters and never continue another, so where they differ they alone decide.
std::optional<int> compareUTF8(std::span<const std::uint8_t> left, std::span<const std::uint8_t> right)
{
    const auto [one, other] = std::ranges::mismatch(left, right);
    const bool isLeftAscii = one == left.end() || *one < kFirstNonAscii;
    const bool isRightAscii = other == right.end() || *other < kFirstNonAscii;
    // A stray 0x80 after a common beginning is malformed and skipped by the reader, so even a
    // longer text may turn out equal. Only decoding can tell.
    if (!isLeftAscii || !isRightAscii)
        return std::nullopt;
    // The end counts as -1, below every byte, so "ab" comes before "abc"; two ends give 0.
    return signOf((one == left.end() ? -1 : *one) - (other == right.end() ? -1 : *other));
}

int compareByReaders(const IString& left, const IString& right)
{
    VariantTextReader one(left);
    VariantTextReader other(right);
    for (;;) {
        char32_t first = 0;
        char32_t second = 0;
        const bool hasFirst = one.next(first);
        const bool hasSecond = other.next(second);
        // The text that ends first is the smaller: 0 - 1 gives -1 when only the left one has
        // ended, and two ends together give 0.
        if (!hasFirst || !hasSecond)
            return signOf(int{hasFirst} - int{hasSecond});
        if (first != second)
            return first < second ? -1 : 1;
    }
}

} // namespace

VariantTextReader::VariantTextReader(const IString& text, int offset)
    : m_data(static_cast<const std::uint8_t*>(text.getData()))
    , m_byteLength(text.getByteLength())
    , m_offset(offset)
    , m_encoding(text.hasEncoding(kUTF16EncodingId) ? nullptr : text.getEncoding())
{
}

bool VariantTextReader::next(char32_t& character)
{
    if (m_encoding) {
        // Once decoding has reported the end, the offset stays -1, so further calls go on
        // returning false without decoding again.
        m_offset = m_offset < 0 ? -1 : m_encoding->decodeNextChar(character, m_data, m_byteLength, m_offset);
        return m_offset >= 0;
    }

    if (m_offset + UTF16Codec::unitSize() > m_byteLength)
        return false;
    const DecodedChar decoded = UTF16Codec::decode(m_data + m_offset, m_byteLength - m_offset);
    // What the codec finds malformed here is a lone surrogate.
    character = decoded.size > 0 ? decoded.value : loadUnit<char16_t>(m_data + m_offset);
    // A lone surrogate advances by one unit only, so that the unit after it is read in its own
    // right: 0xD83D 0x0041 gives two characters, while 0xD83D 0xDE00 gives the one U+1F600.
    m_offset += decoded.size > 0 ? decoded.size : UTF16Codec::unitSize();
    return true;
}

bool hasLoneSurrogate(const IString& text)
{
    VariantTextReader reader(text);
    for (char32_t character = 0; reader.next(character);) {
        // Pairs arrive already joined into one code point, so a surrogate seen here has no
        // partner.
        if (isSurrogate(character))
            return true;
    }
    return false;
}

int compareVariantTexts(const IString& left, const IString& right)
{
    if (&left == &right)
        return 0;
    return compareVariantTexts(VariantTextView(left), VariantTextView(right));
}

VariantTextView::VariantTextView(const IString& string)
    : text(&string)
    , bytes(bytesOf(string))
    , encoding(string.getEncodingId())
{
}

int compareVariantTexts(const VariantTextView& left, const VariantTextView& right)
{
    if (left.text == right.text)
        return 0;
    std::optional<int> result;
    // The same text has different bytes in another encoding, so bytes say nothing here. Decoded,
    // the two can still be equal and then count as one key of a map.
    if (left.encoding != right.encoding)
        return compareByReaders(*left.text, *right.text);
    if (left.encoding == kUTF16EncodingId)
        result = compareUTF16(left.bytes, right.bytes);
    else if (left.encoding == kUTF8EncodingId)
        result = compareUTF8(left.bytes, right.bytes);
    // Empty for an undecided short cut and for encodings that have none.
    return result ? *result : compareByReaders(*left.text, *right.text);
}

} // namespace orlo
