/*
 * Cuts a string into successive slices at separators, with the caller's position as the only state
 * of the walk. Each public method wraps its separators in a Pattern, exact or ignoring case, and
 * hands it to nextTokenCore, which searches and cuts. The caller passes the same position variable
 * again and again until the result is null. The string itself does not change, so several walks
 * can run over it, each with its own position.
 */
#include "core/text/CString.h"
#include "core/text/algorithms/Pattern.h"

#include <utility>

namespace orlo {

// With ',' as separator, "a,b" gives "a" and moves the position to 2, then gives "b" and moves it
// to npos, then gives null. "a," gives "a" and then an empty token, because the position behind
// the comma is the end of the text and not yet npos.
P<IString> CString::nextTokenCore(StringPos& position, const Pattern& separator, int* which) const
{
    const Match match = separator.findNext(m_text, position);
    // Comes before the test for npos, so `which` is reported even by the call that returns null.
    const StringPos tokenEnd = match.report(which);
    if (position == StringPos::npos)
        return nullptr;
    // The exchange hands out the old position as the token's start while storing the end of the
    // match for the next call.
    return substring(m_text.clamp(std::exchange(position, match.end)), tokenEnd);
}

// A single separator has no number worth reporting, hence the null `which`.
P<IString> CString::nextToken(StringPos& position, const wchar_t* separator) const
{
    return nextTokenCore(position, Pattern(separator, Case::exact), nullptr);
}

P<IString> CString::nextToken(StringPos& position, const char* separator) const
{
    return nextTokenCore(position, Pattern(separator, Case::exact), nullptr);
}

P<IString> CString::nextToken(StringPos& position, const IString& separator) const
{
    return nextTokenCore(position, Pattern(separator, Case::exact), nullptr);
}

P<IString> CString::nextToken(StringPos& position, char32_t separator) const
{
    return nextTokenCore(position, Pattern(separator, Case::exact), nullptr);
}

P<IString> CString::nextTokenNoCase(StringPos& position, const wchar_t* separator) const
{
    return nextTokenCore(position, Pattern(separator, Case::ignore), nullptr);
}

P<IString> CString::nextTokenNoCase(StringPos& position, const char* separator) const
{
    return nextTokenCore(position, Pattern(separator, Case::ignore), nullptr);
}

P<IString> CString::nextTokenNoCase(StringPos& position, const IString& separator) const
{
    return nextTokenCore(position, Pattern(separator, Case::ignore), nullptr);
}

P<IString> CString::nextTokenNoCase(StringPos& position, char32_t separator) const
{
    return nextTokenCore(position, Pattern(separator, Case::ignore), nullptr);
}

// Each separator counts as a whole text: "\r\n" in the list cuts "x\r\ny" once, into "x" and "y".
P<IString> CString::nextTokenAny(StringPos& position, const WideTexts& separators, int* which) const
{
    return nextTokenCore(position, Pattern(separators, Case::exact), which);
}

P<IString> CString::nextTokenAny(StringPos& position, const NarrowTexts& separators, int* which) const
{
    return nextTokenCore(position, Pattern(separators, Case::exact), which);
}

P<IString> CString::nextTokenAny(StringPos& position, const Strings& separators, int* which) const
{
    return nextTokenCore(position, Pattern(separators, Case::exact), which);
}

// Each member of the set cuts by itself: the set "\r\n" cuts "x\r\ny" into "x", an empty token and
// "y".
P<IString> CString::nextTokenAnyOf(StringPos& position, const WideSet& set, int* which) const
{
    return nextTokenCore(position, Pattern(set, Case::exact), which);
}

P<IString> CString::nextTokenAnyOf(StringPos& position, const NarrowSet& set, int* which) const
{
    return nextTokenCore(position, Pattern(set, Case::exact), which);
}

P<IString> CString::nextTokenAnyOf(StringPos& position, const CodePointSet& set, int* which) const
{
    return nextTokenCore(position, Pattern(set, Case::exact), which);
}

P<IString> CString::nextTokenAnyNoCase(StringPos& position, const WideTexts& separators, int* which) const
{
    return nextTokenCore(position, Pattern(separators, Case::ignore), which);
}

P<IString> CString::nextTokenAnyNoCase(StringPos& position, const NarrowTexts& separators, int* which) const
{
    return nextTokenCore(position, Pattern(separators, Case::ignore), which);
}

P<IString> CString::nextTokenAnyNoCase(StringPos& position, const Strings& separators, int* which) const
{
    return nextTokenCore(position, Pattern(separators, Case::ignore), which);
}

P<IString> CString::nextTokenAnyOfNoCase(StringPos& position, const WideSet& set, int* which) const
{
    return nextTokenCore(position, Pattern(set, Case::ignore), which);
}

P<IString> CString::nextTokenAnyOfNoCase(StringPos& position, const NarrowSet& set, int* which) const
{
    return nextTokenCore(position, Pattern(set, Case::ignore), which);
}

// With 'x' in the set, "1X2x3" falls into "1", "2" and "3".
P<IString> CString::nextTokenAnyOfNoCase(StringPos& position, const CodePointSet& set, int* which) const
{
    return nextTokenCore(position, Pattern(set, Case::ignore), which);
}

} // namespace orlo
