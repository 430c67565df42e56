/*
 * Replaces ranges, replaces matches and changes case, each time building a new string. Sizes are
 * measured first, then a Splicer fills one buffer with kept stretches and newly encoded text. When
 * the text's encoding lacks a character of the new text, the work is redone in UTF-8. A null
 * result from replaceMatches() or convertCase() means that nothing changed.
 */
#include "core/text/algorithms/Editing.h"

#include "core/text/CString.h"
#include "core/text/algorithms/Pattern.h"
#include "core/text/encodings/Transcoding.h"

#include <algorithm>
#include <string>

namespace orlo {
namespace {

/// Puts a string together from stretches of an original and from new text, in a buffer of a size known beforehand.
class Splicer {
public:
    // The view is held by reference and must outlive the splicer. The byte length has to cover all
    // later keep() and insert() calls, which do not check for room.
    Splicer(const TextView& original, std::int64_t byteLength)
        : m_original(original)
        , m_buffer(allocateText(byteLength, original.unitSize))
    {
    }

    void keep(StringPos begin, StringPos end)
    {
        const TextView stretch = m_original.between(begin, end);
        m_next = std::copy_n(stretch.data, stretch.byteLength, m_next);
        m_length += stretch.length;
    }

    // The size must come from measureText() for this same text and encoding; its length leaves out
    // characters that the encoding cannot hold.
    void insert(const TextView& text, const EncodedSize& size)
    {
        m_next = encodeText(text, *m_original.encoding, m_next);
        m_length += size.length;
    }

    P<IString> finish()
    {
        // Malformed units from both sides of a cut can join into a character, which only a new count reveals.
        const int length = m_original.isFlat() ? m_length : -1;
        // The view takes its pointer and length while the splicer still owns the buffer, before
        // the move below empties m_buffer.
        const TextView text(m_buffer.get(), static_cast<int>(m_next - first()), length, *m_original.encoding);
        return newObject<CString>(std::move(m_buffer), text);
    }

private:
    std::uint8_t* first() const { return static_cast<std::uint8_t*>(m_buffer.get()); }

    const TextView& m_original;
    TextBuffer m_buffer;
    // Its initializer reads m_buffer, so it has to be declared after it.
    std::uint8_t* m_next = first();
    int m_length = 0;
};

/// What even UTF-8 cannot hold is dropped.
bool needsUTF8(const TextView& text, const TextView& inserted, const EncodedSize& size)
{
    // Excluding UTF-8 also ends the recursion in replaceMatches(), because a converted text never
    // asks for conversion again.
    return size.length < inserted.length && text.encoding->getId() != kUTF8EncodingId;
}

P<IString> copyAsUTF8(const TextView& text)
{
    return newObject<CString>(text, *getUTF8Encoding());
}

} // namespace

P<IString> replaceRange(const TextView& text, StringPos begin, StringPos end, const TextView& with)
{
    const EncodedSize size = measureText(with, *text.encoding);
    // Byte offsets mean nothing in the converted copy, so the range is handed on as an index and a
    // count.
    if (needsUTF8(text, with, size))
        return copyAsUTF8(text)->replace(begin.index, end.index - begin.index, *copyAsUTF8(with));

    // In UTF-16, replacing the middle two letters of "abcd" with "X" needs 2 + 2 + 2 = 6 bytes.
    Splicer splicer(text, begin.byteOffset + size.byteLength + text.tail(end).byteLength);
    splicer.keep(StringPos::begin, begin);
    splicer.insert(with, size);
    splicer.keep(end, text.end());
    return splicer.finish();
}

P<IString> replaceMatches(const TextView& text, const Pattern& pattern, const TextView& with)
{
    const Match first = pattern.findNext(text, StringPos::begin);
    if (!first)
        return nullptr;

    const EncodedSize size = measureText(with, *text.encoding);
    if (needsUTF8(text, with, size))
        return replaceMatches(*copyAsUTF8(text), pattern, with);

    // This pass must find the same matches as the one that writes, or the buffer would not fit. In
    // UTF-16, "a-b-c" takes 10 bytes; turning each "-" into "--" adds 2 per match, which makes 14.
    std::int64_t byteLength = text.end().byteOffset;
    for (Match match = first; match; match = pattern.findNext(text, match.end))
        byteLength += size.byteLength - (match.end.byteOffset - match.begin.byteOffset);

    Splicer splicer(text, byteLength);
    StringPos kept = StringPos::begin;
    for (Match match = first; match; match = pattern.findNext(text, match.end)) {
        splicer.keep(kept, match.begin);
        splicer.insert(with, size);
        // The next stretch to keep starts behind this match, and after the last one it runs to the
        // end of the text.
        kept = match.end;
    }
    splicer.keep(kept, text.end());
    return splicer.finish();
}

P<IString> convertCase(const TextView& text, LetterCase target)
{
    const UnicodeCaseTables& tables = getUnicodeCaseTables();
    std::u32string mapped;
    mapped.reserve(static_cast<std::size_t>(text.length));
    bool changed = false;
    for (const char32_t character : CCharCursor(text)) {
        // Each code point maps to exactly one, so back() is the counterpart of the character just
        // read.
        mapped += target == LetterCase::lower ? tables.toLower(character) : tables.toUpper(character);
        changed |= mapped.back() != character;
    }
    if (!changed)
        return nullptr;

    // An empty range still carries the text's encoding, so replaceRange() encodes the mapped text
    // in it, or in UTF-8 if a letter does not fit: the capital of Latin-1's U+00FF is U+0178.
    const TextView nothing = text.between(StringPos::begin, StringPos::begin);
    // This borrows the units of mapped, which must stay unchanged until replaceRange() has encoded
    // them.
    const TextView with(TTextArg(mapped.data(), static_cast<int>(mapped.size())));
    return replaceRange(nothing, StringPos::begin, StringPos::begin, with);
}

} // namespace orlo
