#include "core/text/CString.h"
#include "core/text/algorithms/Pattern.h"

namespace orlo {

StringPos CString::findLast(const wchar_t* needle, StringPos at) const
{
    return Pattern(needle, Case::exact).findLast(m_text, at).begin;
}

StringPos CString::findLast(const wchar_t* needle, int at) const
{
    return findLast(needle, getPosition(at));
}

StringPos CString::findLast(const char* needle, StringPos at) const
{
    return Pattern(needle, Case::exact).findLast(m_text, at).begin;
}

StringPos CString::findLast(const char* needle, int at) const
{
    return findLast(needle, getPosition(at));
}

StringPos CString::findLast(const IString& needle, StringPos at) const
{
    return Pattern(needle, Case::exact).findLast(m_text, at).begin;
}

StringPos CString::findLast(const IString& needle, int at) const
{
    return findLast(needle, getPosition(at));
}

StringPos CString::findLast(char32_t needle, StringPos at) const
{
    return Pattern(needle, Case::exact).findLast(m_text, at).begin;
}

StringPos CString::findLast(char32_t needle, int at) const
{
    return findLast(needle, getPosition(at));
}

StringPos CString::findLastNoCase(const wchar_t* needle, StringPos at) const
{
    return Pattern(needle, Case::ignore).findLast(m_text, at).begin;
}

StringPos CString::findLastNoCase(const wchar_t* needle, int at) const
{
    return findLastNoCase(needle, getPosition(at));
}

StringPos CString::findLastNoCase(const char* needle, StringPos at) const
{
    return Pattern(needle, Case::ignore).findLast(m_text, at).begin;
}

StringPos CString::findLastNoCase(const char* needle, int at) const
{
    return findLastNoCase(needle, getPosition(at));
}

StringPos CString::findLastNoCase(const IString& needle, StringPos at) const
{
    return Pattern(needle, Case::ignore).findLast(m_text, at).begin;
}

StringPos CString::findLastNoCase(const IString& needle, int at) const
{
    return findLastNoCase(needle, getPosition(at));
}

StringPos CString::findLastNoCase(char32_t needle, StringPos at) const
{
    return Pattern(needle, Case::ignore).findLast(m_text, at).begin;
}

StringPos CString::findLastNoCase(char32_t needle, int at) const
{
    return findLastNoCase(needle, getPosition(at));
}

StringPos CString::findLastAny(const WideTexts& needles, StringPos at, int* which) const
{
    return Pattern(needles, Case::exact).findLast(m_text, at).report(which);
}

StringPos CString::findLastAny(const WideTexts& needles, int at, int* which) const
{
    return findLastAny(needles, getPosition(at), which);
}

StringPos CString::findLastAny(const NarrowTexts& needles, StringPos at, int* which) const
{
    return Pattern(needles, Case::exact).findLast(m_text, at).report(which);
}

StringPos CString::findLastAny(const NarrowTexts& needles, int at, int* which) const
{
    return findLastAny(needles, getPosition(at), which);
}

StringPos CString::findLastAny(const Strings& needles, StringPos at, int* which) const
{
    return Pattern(needles, Case::exact).findLast(m_text, at).report(which);
}

StringPos CString::findLastAny(const Strings& needles, int at, int* which) const
{
    return findLastAny(needles, getPosition(at), which);
}

StringPos CString::findLastOf(const WideSet& set, StringPos at, int* which) const
{
    return Pattern(set, Case::exact).findLast(m_text, at).report(which);
}

StringPos CString::findLastOf(const WideSet& set, int at, int* which) const
{
    return findLastOf(set, getPosition(at), which);
}

StringPos CString::findLastOf(const NarrowSet& set, StringPos at, int* which) const
{
    return Pattern(set, Case::exact).findLast(m_text, at).report(which);
}

StringPos CString::findLastOf(const NarrowSet& set, int at, int* which) const
{
    return findLastOf(set, getPosition(at), which);
}

StringPos CString::findLastOf(const CodePointSet& set, StringPos at, int* which) const
{
    return Pattern(set, Case::exact).findLast(m_text, at).report(which);
}

StringPos CString::findLastOf(const CodePointSet& set, int at, int* which) const
{
    return findLastOf(set, getPosition(at), which);
}

StringPos CString::findLastAnyNoCase(const WideTexts& needles, StringPos at, int* which) const
{
    return Pattern(needles, Case::ignore).findLast(m_text, at).report(which);
}

StringPos CString::findLastAnyNoCase(const WideTexts& needles, int at, int* which) const
{
    return findLastAnyNoCase(needles, getPosition(at), which);
}

StringPos CString::findLastAnyNoCase(const NarrowTexts& needles, StringPos at, int* which) const
{
    return Pattern(needles, Case::ignore).findLast(m_text, at).report(which);
}

StringPos CString::findLastAnyNoCase(const NarrowTexts& needles, int at, int* which) const
{
    return findLastAnyNoCase(needles, getPosition(at), which);
}

StringPos CString::findLastAnyNoCase(const Strings& needles, StringPos at, int* which) const
{
    return Pattern(needles, Case::ignore).findLast(m_text, at).report(which);
}

StringPos CString::findLastAnyNoCase(const Strings& needles, int at, int* which) const
{
    return findLastAnyNoCase(needles, getPosition(at), which);
}

StringPos CString::findLastOfNoCase(const WideSet& set, StringPos at, int* which) const
{
    return Pattern(set, Case::ignore).findLast(m_text, at).report(which);
}

StringPos CString::findLastOfNoCase(const WideSet& set, int at, int* which) const
{
    return findLastOfNoCase(set, getPosition(at), which);
}

StringPos CString::findLastOfNoCase(const NarrowSet& set, StringPos at, int* which) const
{
    return Pattern(set, Case::ignore).findLast(m_text, at).report(which);
}

StringPos CString::findLastOfNoCase(const NarrowSet& set, int at, int* which) const
{
    return findLastOfNoCase(set, getPosition(at), which);
}

StringPos CString::findLastOfNoCase(const CodePointSet& set, StringPos at, int* which) const
{
    return Pattern(set, Case::ignore).findLast(m_text, at).report(which);
}

StringPos CString::findLastOfNoCase(const CodePointSet& set, int at, int* which) const
{
    return findLastOfNoCase(set, getPosition(at), which);
}

} // namespace orlo
