/*
 * Compares and hashes texts by code point, so their encodings need not match. The equality, prefix
 * and suffix tests first compare lengths where that can settle the matter and then rely on
 * compareTexts().
 */
#include "core/text/algorithms/Comparison.h"

#include "core/text/CCharCursor.h"

#include <algorithm>
#include <climits>

namespace orlo {
namespace {

template <class T>
int order(T left, T right)
{
    return (left > right) - (left < right);
}

/// How far two texts are known to agree without decoding them.
StringPos skipSameBytes(const TextView& left, const TextView& right)
{
    // Only in flat text does a byte offset lead back to a character by division; otherwise
    // comparison starts at the beginning.
    if (left.encoding != right.encoding || !left.isFlat() || !right.isFlat())
        return StringPos::begin;
    const auto* differing =
        std::mismatch(left.data, left.data + left.byteLength, right.data, right.data + right.byteLength).first;
    // The division rounds down to a whole unit: in UTF-16 a difference at byte 5 gives index 2 and
    // offset 4.
    const int index = static_cast<int>(differing - left.data) / left.unitSize;
    return {index, index * left.unitSize};
}

} // namespace

int compareTexts(const TextView& left, const TextView& right, int count, Case sensitivity)
{
    const int limit = count == -1 ? INT_MAX : std::max(count, 0);
    const CaseFolder fold(sensitivity);
    const StringPos start = skipSameBytes(left, right);
    CCharCursor leftCursor(left, start);
    CCharCursor rightCursor(right, start);
    // Counting starts at the skipped index because the skipped characters use up part of the limit
    // too.
    for (int i = start.index; i < limit && leftCursor.advance() && rightCursor.advance(); ++i) {
        if (leftCursor.getChar() == rightCursor.getChar())
            continue;
        // Characters that differ but fold alike do not end the comparison.
        if (const int result = order(fold(leftCursor.getChar()), fold(rightCursor.getChar())))
            return result;
    }
    // Reached when one text or the limit runs out: "ab" against "abc" gives -1, but 0 with a count
    // of 2.
    return order(std::min(left.length, limit), std::min(right.length, limit));
}

bool textsEqual(const TextView& left, const TextView& right, int count, Case sensitivity)
{
    return (count != -1 || left.length == right.length) && compareTexts(left, right, count, sensitivity) == 0;
}

bool hasPrefix(const TextView& text, const TextView& prefix, Case sensitivity)
{
    return prefix.length <= text.length && compareTexts(text, prefix, prefix.length, sensitivity) == 0;
}

bool hasSuffix(const TextView& text, const TextView& suffix, Case sensitivity)
{
    // The length test must come first, since a negative index would be clamped to the text's end.
    return suffix.length <= text.length
        && textsEqual(text.tail(text.positionOf(text.length - suffix.length)), suffix, -1, sensitivity);
}

std::uint32_t hashText(const TextView& text)
{
    constexpr std::uint32_t kLow28Bits = 0x0FFFFFFF;
    constexpr std::uint32_t kLow31Bits = 0x7FFFFFFF;

    std::uint32_t hash = 0;
    // Both sides of the outer XOR stay below 2^31, and so does the hash. "a" gives 97; for "ab",
    // 97 shifted left gives 776, 24 ^ 98 gives 122, and the result is 882.
    for (const char32_t character : CCharCursor(text))
        hash = (hash & kLow28Bits) << 3 ^ ((hash >> 2 ^ character) & kLow31Bits);
    return hash;
}

} // namespace orlo
