#include "data/text/CParserBase.h"

#include "core/errors/CEndOfStreamError.h"
#include "core/errors/CParseError.h"
#include "core/text/FormatText.h"
#include "core/text/ICharEncoding.h"
#include "core/text/StringConversions.h"

#include <cwctype>
#include <utility>

namespace orlo {
namespace {

constexpr int kCharSize = sizeof(wchar_t);

constexpr auto isWhitespace = [](wchar_t character) {
    return character == L' ' || character == L'\t' || character == L'\n' || character == L'\r';
};

} // namespace

int CParserBase::digitValue(wchar_t character, IfNoDigit otherwise)
{
    if (character >= L'0' && character <= L'9')
        return character - L'0';
    if (otherwise == IfNoDigit::fail)
        fail("not a number value");
    return -1;
}

void CParserBase::setInput(const String& text)
{
    m_stream.reset();
    // UTF-8, as most texts arrive, is widened in one pass that stops at U+0000.
    const bool isUTF8 = text->hasEncoding(kUTF8EncodingId);
    m_text = isUTF8 ? String::wideFromUTF8(static_cast<const char*>(text->getData()), text->getByteLength())
                    : toWCharString(text);
    m_first = m_next = static_cast<const wchar_t*>(m_text->getData());
    const wchar_t* const end = m_next + m_text->getByteLength() / kCharSize;
    m_end = isUTF8 ? end : std::find(m_next, end, L'\0');
}

void CParserBase::setInput(P<IInStream> stream)
{
    m_first = m_next = m_end = nullptr;
    m_text = String();
    m_stream = std::move(stream);
}

wchar_t CParserBase::readChar()
{
    if (!hasMoreChars())
        throw CEndOfStreamError();
    return *m_next++;
}

void CParserBase::skipChars(int count)
{
    for (int i = 0; i < count; ++i)
        readChar();
}

void CParserBase::expectCharBeyondWindow(wchar_t character)
{
    if (!hasMoreChars())
        fail("unexspected end of stream");
    if (const wchar_t found = *m_next++; found != character) {
        fail(formatText("Expected char '%s' not found at postion %d - found '%s'", String::fromWChars(&character, 1),
                        getPosition(), String::fromWChars(&found, 1)));
    }
}

void CParserBase::expectCharNoCase(wchar_t character)
{
    const wchar_t next = peekChar();
    const bool matches = next == std::towlower(character) || next == std::towupper(character);
    expectChar(matches ? next : character);
}

void CParserBase::skipWhitespaceRun()
{
    do {
        if (!hasMoreChars())
            fail("end of stream found while advancing ignored chars");
        readRun(isWhitespace);
    } while (m_next == m_end);
}

void CParserBase::fail(const String& description)
{
    throw CParseError(description);
}

bool CParserBase::fillWindow()
{
    if (!m_stream || m_stream->isEndOfStream())
        return false;
    m_stream->readFully(&m_streamWindow, kCharSize);
    m_next = &m_streamWindow;
    m_end = m_next + 1;
    return true;
}

std::int64_t CParserBase::getPosition() const
{
    if (m_stream)
        return static_cast<std::int64_t>(m_stream->getPosition()) - std::int64_t{m_end - m_next} * kCharSize;
    return std::int64_t{m_next - m_first} * kCharSize;
}

} // namespace orlo
