/*
 * Reduces each kind of text argument to one borrowed view and does the position arithmetic on it.
 * The constructors end in the first one, which fills in whatever was not measured. Positions
 * outside the text come back with a byte offset of -1, which contains() rejects and clamp() turns
 * into the end.
 */
#include "core/text/TextView.h"

#include "core/text/String.h"

#include <algorithm>
#include <climits>

namespace orlo {
namespace {

// Four zero bytes, enough to read as a terminator in units of one, two or four bytes.
constexpr char32_t kNoText = 0;

template <CodeUnit Char>
TextView viewOf(const TTextArg<Char>& text, const P<ICharEncoding>& encoding)
{
    return {text.text, byteLengthOf<Char>(text.measure()), -1, *encoding};
}

} // namespace

TextView::TextView(const void* bytes, int byteCount, int charCount, ICharEncoding& charEncoding)
    : data(static_cast<const std::uint8_t*>(bytes ? bytes : &kNoText))
    , byteLength(bytes && byteCount >= 0 ? byteCount : charEncoding.getTerminatedLength(data))
    , length(bytes && charCount >= 0 ? charCount : charEncoding.countChars(data, byteLength, 0))
    , unitSize(charEncoding.getEncodedSize(0))
    , encoding(&charEncoding)
{
}

TextView::TextView(const IString& string)
    : TextView(string.getData(), string.getByteLength(), string.getLength(), *string.getEncoding())
{
}

TextView::TextView(const String& string)
    : TextView(*string)
{
}

TextView::TextView(const wchar_t* text)
    : TextView(text, -1, -1, *getUTF16Encoding())
{
}

TextView::TextView(const char* text)
    : TextView(text, -1, -1, *getLatin1Encoding())
{
}

TextView::TextView(const TTextArg<wchar_t>& text)
    : TextView(viewOf(text, getUTF16Encoding()))
{
}

TextView::TextView(const TTextArg<char>& text)
    : TextView(viewOf(text, getLatin1Encoding()))
{
}

TextView::TextView(const TTextArg<char32_t>& text)
    : TextView(viewOf(text, getUTF32Encoding()))
{
}

StringPos TextView::positionOf(int index) const
{
    return index < 0 ? StringPos{index, -1} : move(StringPos::begin, index);
}

StringPos TextView::move(StringPos position, int delta) const
{
    if (delta == 0)
        return position;

    // Adding in 64 bits keeps a huge delta from overflowing; the clamp then leaves -1 or INT_MAX,
    // both handled below.
    const auto index = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{position.index} + delta, -1, INT_MAX));
    // Moving back restarts from the beginning: index 5 with a delta of -2 becomes a forward move
    // of 3. That move never has a negative delta, so the recursion ends there.
    if (delta < 0)
        return positionOf(index);
    // An index equal to the length is allowed, as it names the end.
    if (!contains(position) || index > length)
        return {index, -1};
    if (isFlat())
        return {index, index * unitSize};

    const int skipped = encoding->getOffsetOfIndex(data + position.byteOffset, byteLength - position.byteOffset, delta);
    return {index, skipped < 0 ? -1 : position.byteOffset + skipped};
}

TextView TextView::between(StringPos begin, StringPos end) const
{
    // Around malformed units one index has several offsets, so the offsets of an empty range may come in any order.
    TextView range = *this;
    // The offsets are used as they are, so both positions must already lie in the text; tail()
    // clamps first for that reason.
    range.data += begin.byteOffset;
    range.byteLength = std::max(end.byteOffset - begin.byteOffset, 0);
    range.length = end.index - begin.index;
    return range;
}

} // namespace orlo
