/*
 * Counts how often a needle, or any member of a group of needles, occurs in the whole string. Each
 * method builds a temporary Pattern from its argument and a Case value, then runs countIn over
 * m_text. What counts as a match is therefore decided in Pattern, and the search and replace
 * methods build theirs in the same way.
 */
#include "core/text/CString.h"
#include "core/text/algorithms/Pattern.h"

namespace orlo {

// The Pattern lasts for this one call, so nothing is kept between calls and repeated counts build
// it again.
int CString::count(const wchar_t* needle) const
{
    return Pattern(needle, Case::exact).countIn(m_text);
}

int CString::count(const char* needle) const
{
    return Pattern(needle, Case::exact).countIn(m_text);
}

int CString::count(const IString& needle) const
{
    return Pattern(needle, Case::exact).countIn(m_text);
}

// A single code point goes through Pattern like a text does, so it needs no separate counting
// loop.
int CString::count(char32_t needle) const
{
    return Pattern(needle, Case::exact).countIn(m_text);
}

int CString::countNoCase(const wchar_t* needle) const
{
    return Pattern(needle, Case::ignore).countIn(m_text);
}

int CString::countNoCase(const char* needle) const
{
    return Pattern(needle, Case::ignore).countIn(m_text);
}

int CString::countNoCase(const IString& needle) const
{
    return Pattern(needle, Case::ignore).countIn(m_text);
}

int CString::countNoCase(char32_t needle) const
{
    return Pattern(needle, Case::ignore).countIn(m_text);
}

// All needles go into one Pattern, so the result is one total for the group; call count for each
// needle if you need separate figures.
int CString::countAny(const WideTexts& needles) const
{
    return Pattern(needles, Case::exact).countIn(m_text);
}

int CString::countAny(const NarrowTexts& needles) const
{
    return Pattern(needles, Case::exact).countIn(m_text);
}

int CString::countAny(const Strings& needles) const
{
    return Pattern(needles, Case::exact).countIn(m_text);
}

// Takes a set instead of a list of texts, and likewise returns one total.
int CString::countAnyOf(const WideSet& set) const
{
    return Pattern(set, Case::exact).countIn(m_text);
}

int CString::countAnyOf(const NarrowSet& set) const
{
    return Pattern(set, Case::exact).countIn(m_text);
}

int CString::countAnyOf(const CodePointSet& set) const
{
    return Pattern(set, Case::exact).countIn(m_text);
}

int CString::countAnyNoCase(const WideTexts& needles) const
{
    return Pattern(needles, Case::ignore).countIn(m_text);
}

int CString::countAnyNoCase(const NarrowTexts& needles) const
{
    return Pattern(needles, Case::ignore).countIn(m_text);
}

int CString::countAnyNoCase(const Strings& needles) const
{
    return Pattern(needles, Case::ignore).countIn(m_text);
}

// Case::ignore is given to Pattern with the set, so callers need not add both cases of a letter
// themselves.
int CString::countAnyOfNoCase(const WideSet& set) const
{
    return Pattern(set, Case::ignore).countIn(m_text);
}

int CString::countAnyOfNoCase(const NarrowSet& set) const
{
    return Pattern(set, Case::ignore).countIn(m_text);
}

int CString::countAnyOfNoCase(const CodePointSet& set) const
{
    return Pattern(set, Case::ignore).countIn(m_text);
}

} // namespace orlo
