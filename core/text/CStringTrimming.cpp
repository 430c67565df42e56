/*
 * Strips unwanted characters from one or both ends of a string and returns what stays as a slice.
 * Each public method turns its character or set into a Pattern, and trimCore scans inward from the
 * ends that were asked for. The scans only find positions, so no text is copied before the final
 * substring call.
 */
#include "core/text/CString.h"
#include "core/text/algorithms/Pattern.h"

namespace orlo {
namespace {

/// The position of the first character on the cursor's way that stays, or npos.
StringPos skip(CCharCursor cursor, const Pattern& unwanted)
{
    while (cursor.advance() && unwanted.canBeginWith(cursor.getChar())) {
    }
    return cursor.getPosition();
}

} // namespace

// Trimming 'x' from both ends of "xxaxx" finds first = 2 and last = 2, and the slice from 2 to 3
// is "a".
P<IString> CString::trimCore(const Pattern& unwanted, Ends ends) const
{
    const StringPos first = ends == Ends::right ? StringPos::begin : skip(CCharCursor(m_text), unwanted);
    // Everything was unwanted. An empty slice at the start is returned, and the scan from the
    // other end is spared.
    if (first == StringPos::npos)
        return substring(StringPos::begin, StringPos::begin);
    // Leaving here also means that left trimming needs no backward decoding, which code-page text
    // does not offer.
    if (ends == Ends::left)
        return substring(first, StringPos::npos);

    const StringPos last = skip(CCharCursor(m_text, StringPos::npos, CCharCursor::Direction::backward), unwanted);
    // `last` is where the last kept character starts, while a slice ends behind its last
    // character, hence the step of 1. An npos must not reach substring as the end, where it means
    // "to the end": right trimming of "xx" would then give back the whole text.
    return substring(first, last == StringPos::npos ? first : m_text.move(last, 1));
}

P<IString> CString::trim(char32_t character) const
{
    return trimCore(Pattern(character, Case::exact), Ends::both);
}

P<IString> CString::trimNoCase(char32_t character) const
{
    return trimCore(Pattern(character, Case::ignore), Ends::both);
}

P<IString> CString::trimLeft(char32_t character) const
{
    return trimCore(Pattern(character, Case::exact), Ends::left);
}

P<IString> CString::trimLeftNoCase(char32_t character) const
{
    return trimCore(Pattern(character, Case::ignore), Ends::left);
}

P<IString> CString::trimRight(char32_t character) const
{
    return trimCore(Pattern(character, Case::exact), Ends::right);
}

P<IString> CString::trimRightNoCase(char32_t character) const
{
    return trimCore(Pattern(character, Case::ignore), Ends::right);
}

// Members may mix in any order within a run: the set "([" turns "[(a(" into "a".
P<IString> CString::trimAnyOf(const WideSet& set) const
{
    return trimCore(Pattern(set, Case::exact), Ends::both);
}

P<IString> CString::trimAnyOf(const NarrowSet& set) const
{
    return trimCore(Pattern(set, Case::exact), Ends::both);
}

P<IString> CString::trimAnyOf(const CodePointSet& set) const
{
    return trimCore(Pattern(set, Case::exact), Ends::both);
}

P<IString> CString::trimAnyOfNoCase(const WideSet& set) const
{
    return trimCore(Pattern(set, Case::ignore), Ends::both);
}

P<IString> CString::trimAnyOfNoCase(const NarrowSet& set) const
{
    return trimCore(Pattern(set, Case::ignore), Ends::both);
}

P<IString> CString::trimAnyOfNoCase(const CodePointSet& set) const
{
    return trimCore(Pattern(set, Case::ignore), Ends::both);
}

P<IString> CString::trimLeftAnyOf(const WideSet& set) const
{
    return trimCore(Pattern(set, Case::exact), Ends::left);
}

P<IString> CString::trimLeftAnyOf(const NarrowSet& set) const
{
    return trimCore(Pattern(set, Case::exact), Ends::left);
}

P<IString> CString::trimLeftAnyOf(const CodePointSet& set) const
{
    return trimCore(Pattern(set, Case::exact), Ends::left);
}

P<IString> CString::trimLeftAnyOfNoCase(const WideSet& set) const
{
    return trimCore(Pattern(set, Case::ignore), Ends::left);
}

P<IString> CString::trimLeftAnyOfNoCase(const NarrowSet& set) const
{
    return trimCore(Pattern(set, Case::ignore), Ends::left);
}

P<IString> CString::trimLeftAnyOfNoCase(const CodePointSet& set) const
{
    return trimCore(Pattern(set, Case::ignore), Ends::left);
}

P<IString> CString::trimRightAnyOf(const WideSet& set) const
{
    return trimCore(Pattern(set, Case::exact), Ends::right);
}

P<IString> CString::trimRightAnyOf(const NarrowSet& set) const
{
    return trimCore(Pattern(set, Case::exact), Ends::right);
}

P<IString> CString::trimRightAnyOf(const CodePointSet& set) const
{
    return trimCore(Pattern(set, Case::exact), Ends::right);
}

P<IString> CString::trimRightAnyOfNoCase(const WideSet& set) const
{
    return trimCore(Pattern(set, Case::ignore), Ends::right);
}

P<IString> CString::trimRightAnyOfNoCase(const NarrowSet& set) const
{
    return trimCore(Pattern(set, Case::ignore), Ends::right);
}

// With the set "xy", "xaYX" becomes "xa": the left end is left alone.
P<IString> CString::trimRightAnyOfNoCase(const CodePointSet& set) const
{
    return trimCore(Pattern(set, Case::ignore), Ends::right);
}

} // namespace orlo
