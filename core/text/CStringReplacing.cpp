/*
 * Replaces every match of a needle, a list of needles or a set with one replacement text. The
 * public overloads do no replacing themselves: they build a Pattern with the right Case, bring the
 * replacement into the form of a TextView and call replaceAllCore. As the methods are const and
 * return a P<IString>, callers must use the result; this string keeps its text.
 */
#include "core/text/CString.h"
#include "core/text/algorithms/Editing.h"
#include "core/text/algorithms/Pattern.h"

namespace orlo {

// The one place where matches are replaced, so a change here reaches every overload. The outcome
// of replaceMatches passes through orSelf before it is returned, so do not assume that the caller
// gets a new object.
P<IString> CString::replaceAllCore(const Pattern& pattern, const TextView& with) const
{
    return orSelf(replaceMatches(m_text, pattern, with));
}

// The Pattern is a temporary that lives until replaceAllCore returns, which is long enough because
// the result is built inside that call.
P<IString> CString::replaceAll(const wchar_t* needle, const wchar_t* with) const
{
    return replaceAllCore(Pattern(needle, Case::exact), with);
}

P<IString> CString::replaceAll(const char* needle, const char* with) const
{
    return replaceAllCore(Pattern(needle, Case::exact), with);
}

P<IString> CString::replaceAll(const IString& needle, const IString& with) const
{
    return replaceAllCore(Pattern(needle, Case::exact), with);
}

// The core takes text, not a code point, so ofChar wraps the replacement character first. Needle
// and replacement may differ in encoded length, so this is not an overwrite in place.
P<IString> CString::replaceAll(char32_t needle, char32_t with) const
{
    return replaceAllCore(Pattern(needle, Case::exact), TextView::ofChar(with));
}

// Case is ignored when matching, but the replacement goes in as given: replacing "abc" with "x" in
// "ABC abc" gives "x x", and the case of the matched text is not carried over.
P<IString> CString::replaceAllNoCase(const wchar_t* needle, const wchar_t* with) const
{
    return replaceAllCore(Pattern(needle, Case::ignore), with);
}

P<IString> CString::replaceAllNoCase(const char* needle, const char* with) const
{
    return replaceAllCore(Pattern(needle, Case::ignore), with);
}

P<IString> CString::replaceAllNoCase(const IString& needle, const IString& with) const
{
    return replaceAllCore(Pattern(needle, Case::ignore), with);
}

P<IString> CString::replaceAllNoCase(char32_t needle, char32_t with) const
{
    return replaceAllCore(Pattern(needle, Case::ignore), TextView::ofChar(with));
}

// All needles share one replacement and one Pattern. Chained single calls could differ, because a
// later call would also search the text put in by an earlier one.
P<IString> CString::replaceAll(const WideTexts& needles, const wchar_t* with) const
{
    return replaceAllCore(Pattern(needles, Case::exact), with);
}

P<IString> CString::replaceAll(const NarrowTexts& needles, const char* with) const
{
    return replaceAllCore(Pattern(needles, Case::exact), with);
}

P<IString> CString::replaceAll(const Strings& needles, const IString& with) const
{
    return replaceAllCore(Pattern(needles, Case::exact), with);
}

// The replacement is an IString even though the set is wide; the two need not use the same kind of
// text, since each is converted on its own.
P<IString> CString::replaceAll(const WideSet& set, const IString& with) const
{
    return replaceAllCore(Pattern(set, Case::exact), with);
}

P<IString> CString::replaceAll(const NarrowSet& set, const IString& with) const
{
    return replaceAllCore(Pattern(set, Case::exact), with);
}

P<IString> CString::replaceAll(const CodePointSet& set, const IString& with) const
{
    return replaceAllCore(Pattern(set, Case::exact), with);
}

// Maps every member of the set to one character, for example each of several separators to a
// space.
P<IString> CString::replaceAll(const WideSet& set, char32_t with) const
{
    return replaceAllCore(Pattern(set, Case::exact), TextView::ofChar(with));
}

P<IString> CString::replaceAll(const NarrowSet& set, char32_t with) const
{
    return replaceAllCore(Pattern(set, Case::exact), TextView::ofChar(with));
}

P<IString> CString::replaceAll(const CodePointSet& set, char32_t with) const
{
    return replaceAllCore(Pattern(set, Case::exact), TextView::ofChar(with));
}

// Takes the same path as the exact list version, with Case::ignore applied to all needles at once.
P<IString> CString::replaceAllNoCase(const WideTexts& needles, const wchar_t* with) const
{
    return replaceAllCore(Pattern(needles, Case::ignore), with);
}

P<IString> CString::replaceAllNoCase(const NarrowTexts& needles, const char* with) const
{
    return replaceAllCore(Pattern(needles, Case::ignore), with);
}

P<IString> CString::replaceAllNoCase(const Strings& needles, const IString& with) const
{
    return replaceAllCore(Pattern(needles, Case::ignore), with);
}

P<IString> CString::replaceAllNoCase(const WideSet& set, const IString& with) const
{
    return replaceAllCore(Pattern(set, Case::ignore), with);
}

P<IString> CString::replaceAllNoCase(const NarrowSet& set, const IString& with) const
{
    return replaceAllCore(Pattern(set, Case::ignore), with);
}

P<IString> CString::replaceAllNoCase(const CodePointSet& set, const IString& with) const
{
    return replaceAllCore(Pattern(set, Case::ignore), with);
}

// Combines both conversions: the set becomes a Pattern that ignores case, and the character
// becomes a TextView.
P<IString> CString::replaceAllNoCase(const WideSet& set, char32_t with) const
{
    return replaceAllCore(Pattern(set, Case::ignore), TextView::ofChar(with));
}

P<IString> CString::replaceAllNoCase(const NarrowSet& set, char32_t with) const
{
    return replaceAllCore(Pattern(set, Case::ignore), TextView::ofChar(with));
}

P<IString> CString::replaceAllNoCase(const CodePointSet& set, char32_t with) const
{
    return replaceAllCore(Pattern(set, Case::ignore), TextView::ofChar(with));
}

} // namespace orlo
