/*
 * Finds the first place, at or after a starting position, where a needle or one of several needles
 * matches. Each StringPos overload builds a Pattern with its Case and runs findFirst over the full
 * m_text, with `from` as a separate argument, so the result is a position in this string and not
 * in a cut-off tail. Methods for one needle return the start of the match, while those for several
 * also pass on the out pointer `which`. The int overloads convert their index with getPosition and
 * forward.
 */
#include "core/text/CString.h"
#include "core/text/algorithms/Pattern.h"

namespace orlo {

// Returns where the match begins and drops the rest of what findFirst found. A miss shows up as
// StringPos::npos, which callers such as CStringFormat test before they use the position.
StringPos CString::find(char32_t needle, StringPos from) const
{
    return Pattern(needle, Case::exact).findFirst(m_text, from).begin;
}

// Converts an index to a position for callers that count. In a loop, keep the StringPos from the
// last result and use the other overload, which skips this conversion.
StringPos CString::find(char32_t needle, int from) const
{
    return find(needle, getPosition(from));
}

// To find the next match, pass a position beyond the last one; starting again from the same place
// repeats the search that has just succeeded.
StringPos CString::find(const wchar_t* needle, StringPos from) const
{
    return Pattern(needle, Case::exact).findFirst(m_text, from).begin;
}

StringPos CString::find(const wchar_t* needle, int from) const
{
    return find(needle, getPosition(from));
}

StringPos CString::find(const char* needle, StringPos from) const
{
    return Pattern(needle, Case::exact).findFirst(m_text, from).begin;
}

StringPos CString::find(const char* needle, int from) const
{
    return find(needle, getPosition(from));
}

// Pattern takes the IString directly, so the search follows the same path as for raw text.
StringPos CString::find(const IString& needle, StringPos from) const
{
    return Pattern(needle, Case::exact).findFirst(m_text, from).begin;
}

StringPos CString::find(const IString& needle, int from) const
{
    return find(needle, getPosition(from));
}

// The same search with Case::ignore. The position still refers to the string as stored, so it can
// be used to cut or replace the original text.
StringPos CString::findNoCase(char32_t needle, StringPos from) const
{
    return Pattern(needle, Case::ignore).findFirst(m_text, from).begin;
}

StringPos CString::findNoCase(char32_t needle, int from) const
{
    return findNoCase(needle, getPosition(from));
}

// Only the Case value separates this from find, so a change to one of the pair usually belongs in
// the other too.
StringPos CString::findNoCase(const wchar_t* needle, StringPos from) const
{
    return Pattern(needle, Case::ignore).findFirst(m_text, from).begin;
}

StringPos CString::findNoCase(const wchar_t* needle, int from) const
{
    return findNoCase(needle, getPosition(from));
}

StringPos CString::findNoCase(const char* needle, StringPos from) const
{
    return Pattern(needle, Case::ignore).findFirst(m_text, from).begin;
}

StringPos CString::findNoCase(const char* needle, int from) const
{
    return findNoCase(needle, getPosition(from));
}

StringPos CString::findNoCase(const IString& needle, StringPos from) const
{
    return Pattern(needle, Case::ignore).findFirst(m_text, from).begin;
}

StringPos CString::findNoCase(const IString& needle, int from) const
{
    return findNoCase(needle, getPosition(from));
}

// One Pattern holds all the needles, so a single search finds the earliest match among them;
// separate find calls would need their results compared. report returns the position and receives
// `which`, since a position alone does not tell which needle matched.
StringPos CString::findAny(const WideTexts& needles, StringPos from, int* which) const
{
    return Pattern(needles, Case::exact).findFirst(m_text, from).report(which);
}

// `which` is passed through untouched, so it is filled in the same way for both kinds of starting
// point.
StringPos CString::findAny(const WideTexts& needles, int from, int* which) const
{
    return findAny(needles, getPosition(from), which);
}

StringPos CString::findAny(const NarrowTexts& needles, StringPos from, int* which) const
{
    return Pattern(needles, Case::exact).findFirst(m_text, from).report(which);
}

StringPos CString::findAny(const NarrowTexts& needles, int from, int* which) const
{
    return findAny(needles, getPosition(from), which);
}

StringPos CString::findAny(const Strings& needles, StringPos from, int* which) const
{
    return Pattern(needles, Case::exact).findFirst(m_text, from).report(which);
}

StringPos CString::findAny(const Strings& needles, int from, int* which) const
{
    return findAny(needles, getPosition(from), which);
}

// Searches for members of a set, where findAny searches for whole texts. The result goes through
// report in the same way, so `which` is served here too.
StringPos CString::findFirstOf(const WideSet& set, StringPos from, int* which) const
{
    return Pattern(set, Case::exact).findFirst(m_text, from).report(which);
}

StringPos CString::findFirstOf(const WideSet& set, int from, int* which) const
{
    return findFirstOf(set, getPosition(from), which);
}

StringPos CString::findFirstOf(const NarrowSet& set, StringPos from, int* which) const
{
    return Pattern(set, Case::exact).findFirst(m_text, from).report(which);
}

StringPos CString::findFirstOf(const NarrowSet& set, int from, int* which) const
{
    return findFirstOf(set, getPosition(from), which);
}

// The code point version does the same work as the wide and narrow ones; the sets differ just in
// how their members are given.
StringPos CString::findFirstOf(const CodePointSet& set, StringPos from, int* which) const
{
    return Pattern(set, Case::exact).findFirst(m_text, from).report(which);
}

StringPos CString::findFirstOf(const CodePointSet& set, int from, int* which) const
{
    return findFirstOf(set, getPosition(from), which);
}

// Case::ignore applies to the whole list. Needles that differ only in case then match the same
// places, so do not rely on `which` to tell them apart.
StringPos CString::findAnyNoCase(const WideTexts& needles, StringPos from, int* which) const
{
    return Pattern(needles, Case::ignore).findFirst(m_text, from).report(which);
}

StringPos CString::findAnyNoCase(const WideTexts& needles, int from, int* which) const
{
    return findAnyNoCase(needles, getPosition(from), which);
}

StringPos CString::findAnyNoCase(const NarrowTexts& needles, StringPos from, int* which) const
{
    return Pattern(needles, Case::ignore).findFirst(m_text, from).report(which);
}

StringPos CString::findAnyNoCase(const NarrowTexts& needles, int from, int* which) const
{
    return findAnyNoCase(needles, getPosition(from), which);
}

StringPos CString::findAnyNoCase(const Strings& needles, StringPos from, int* which) const
{
    return Pattern(needles, Case::ignore).findFirst(m_text, from).report(which);
}

StringPos CString::findAnyNoCase(const Strings& needles, int from, int* which) const
{
    return findAnyNoCase(needles, getPosition(from), which);
}

// The Case value travels with the set into Pattern, and m_text is searched as it stands, without a
// lowered copy.
StringPos CString::findFirstOfNoCase(const WideSet& set, StringPos from, int* which) const
{
    return Pattern(set, Case::ignore).findFirst(m_text, from).report(which);
}

StringPos CString::findFirstOfNoCase(const WideSet& set, int from, int* which) const
{
    return findFirstOfNoCase(set, getPosition(from), which);
}

StringPos CString::findFirstOfNoCase(const NarrowSet& set, StringPos from, int* which) const
{
    return Pattern(set, Case::ignore).findFirst(m_text, from).report(which);
}

StringPos CString::findFirstOfNoCase(const NarrowSet& set, int from, int* which) const
{
    return findFirstOfNoCase(set, getPosition(from), which);
}

StringPos CString::findFirstOfNoCase(const CodePointSet& set, StringPos from, int* which) const
{
    return Pattern(set, Case::ignore).findFirst(m_text, from).report(which);
}

// As with the other int overloads, getPosition changes the argument's type, and that is what
// selects the StringPos version and prevents endless recursion.
StringPos CString::findFirstOfNoCase(const CodePointSet& set, int from, int* which) const
{
    return findFirstOfNoCase(set, getPosition(from), which);
}

} // namespace orlo
