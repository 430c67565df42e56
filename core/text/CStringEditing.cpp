/*
 * Cuts, extends and overwrites strings, returning the result as a P<IString> from const methods,
 * so the original keeps its text. Substrings become slices tied to the owner of the bytes, while
 * append, prepend and replace all go through replaceRange. The two Core methods check positions
 * before any work is done, and the public overloads reduce their arguments to fit them.
 */
#include "core/errors/CInvalidArgError.h"
#include "core/text/CString.h"
#include "core/text/CStringSlice.h"
#include "core/text/String.h"
#include "core/text/algorithms/Editing.h"

namespace orlo {

// Expects a real end position; substring has already turned npos into the end of the text. Equal
// positions pass the checks and give an empty slice.
P<IString> CString::substringCore(StringPos begin, StringPos end) const
{
    if (!m_text.contains(begin))
        throw CInvalidArgError(L"begin", L"substring", this);
    if (!m_text.contains(end) || end.index < begin.index)
        throw CInvalidArgError(L"end", L"substring", this);
    // The slice views this string's bytes, so it is also given their owner, which must live as
    // long as the slice.
    return newObject<CStringSlice>(m_text.between(begin, end), getOwnerOfBytes());
}

// Replaces `count` characters from `at`; -1 means everything up to the end. In "abcdef", `at` 2
// and `count` 3 give an end of 5, so "cde" is replaced. A count of 0 replaces nothing and inserts
// the text at `at`.
P<IString> CString::replaceCore(StringPos at, int count, const TextView& text) const
{
    if (!m_text.contains(at))
        throw CInvalidArgError(L"at", L"replace", this);
    const StringPos end = count == -1 ? m_text.end() : m_text.move(at, count);
    if (count < -1 || !m_text.contains(end))
        throw CInvalidArgError(L"count", L"replace", this);
    return replaceRange(m_text, at, end, text);
}

P<IString> CString::substring(StringPos begin, StringPos end) const
{
    return substringCore(begin, end == StringPos::npos ? m_text.end() : end);
}

P<IString> CString::substring(int begin, int end) const
{
    return substring(getPosition(begin), getPosition(end));
}

// Appending is a replacement of the empty range at the end, and prepending does the same at the
// start. Both positions are valid in any string, so neither needs the checks of replaceCore.
P<IString> CString::append(const wchar_t* text) const
{
    return replaceRange(m_text, m_text.end(), m_text.end(), text);
}

P<IString> CString::append(const char* text) const
{
    return replaceRange(m_text, m_text.end(), m_text.end(), text);
}

P<IString> CString::append(const IString& text) const
{
    return replaceRange(m_text, m_text.end(), m_text.end(), text);
}

P<IString> CString::prepend(const wchar_t* text) const
{
    return replaceRange(m_text, StringPos::begin, StringPos::begin, text);
}

P<IString> CString::prepend(const char* text) const
{
    return replaceRange(m_text, StringPos::begin, StringPos::begin, text);
}

P<IString> CString::prepend(const IString& text) const
{
    return replaceRange(m_text, StringPos::begin, StringPos::begin, text);
}

P<IString> CString::replace(StringPos at, int count, const wchar_t* text) const
{
    return replaceCore(at, count, text);
}

P<IString> CString::replace(int at, int count, const wchar_t* text) const
{
    return replace(getPosition(at), count, text);
}

P<IString> CString::replace(StringPos at, int count, const char* text) const
{
    return replaceCore(at, count, text);
}

P<IString> CString::replace(int at, int count, const char* text) const
{
    return replace(getPosition(at), count, text);
}

P<IString> CString::replace(StringPos at, int count, const IString& text) const
{
    return replaceCore(at, count, text);
}

P<IString> CString::replace(int at, int count, const IString& text) const
{
    return replace(getPosition(at), count, text);
}

} // namespace orlo
