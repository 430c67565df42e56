#pragma once

#include "core/io/IInStream.h"
#include "core/object/CObject.h"
#include "core/text/String.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace orlo {

/// The base of text parsers: it reads UTF-16 code units, here called characters, and looks one ahead. Failures are
/// CParseError unless they are said to be others. For one thread at a time.
///
/// All reading goes through a window. A text is its own window, so it is parsed in place; a stream fills the window
/// with one character when that is asked for, so it is never read further than the parser has looked.
class CParserBase : public CObject {
public:
    enum class IfNoDigit { giveMinusOne, fail };

    /// 0 to 9.
    static int digitValue(wchar_t character, IfNoDigit otherwise);

protected:
    CParserBase() = default;
    CParserBase(const CParserBase&) = delete;
    CParserBase& operator=(const CParserBase&) = delete;

    /// The text ends at its first U+0000.
    void setInput(const String& text);
    /// The stream holds little-endian UTF-16.
    void setInput(P<IInStream> stream);
    /// Lets go of the text or stream, which then goes once its owner is done with it. What follows reads as the end.
    void releaseInput() { setInput(P<IInStream>()); }

    bool hasMoreChars() { return m_next != m_end || fillWindow(); }

    /// The next character, which stays unread. Fails at the end.
    wchar_t peekChar()
    {
        if (!hasMoreChars())
            fail("unexpected end of stream");
        return *m_next;
    }

    /// These two throw CEndOfStreamError at the end.
    wchar_t readChar();
    void skipChars(int count);

    /// Reads the next character if there is one and it is this one.
    bool skipIf(wchar_t character)
    {
        const bool matches = hasMoreChars() && *m_next == character;
        m_next += matches ? 1 : 0;
        return matches;
    }

    /// Reads as many of the characters that `accept` takes as lie in the window, which may be none. They are valid
    /// until the next operation.
    std::span<const wchar_t> readRun(auto accept)
    {
        const wchar_t* const first = m_next;
        m_next = std::find_if_not(m_next, m_end, accept);
        return {first, m_next};
    }

    /// Reads the next character if it is this one and already lies in the window, so that a run read just before it
    /// stays valid.
    bool skipIfInWindow(wchar_t character)
    {
        const bool matches = m_next != m_end && *m_next == character;
        m_next += matches ? 1 : 0;
        return matches;
    }

    /// These two read a character, and fail unless it is the one given.
    void expectChar(wchar_t character)
    {
        if (!skipIfInWindow(character))
            expectCharBeyondWindow(character);
    }
    void expectCharNoCase(wchar_t character);

    /// Skips tabs, line breaks and spaces. Fails when nothing follows them.
    void skipWhitespace()
    {
        // Most often there is nothing to skip, or a space.
        if (m_next != m_end && *m_next == L' ')
            ++m_next;
        if (m_next == m_end || *m_next <= L' ')
            skipWhitespaceRun();
    }

    /// These ask about the next character, and are false at the end.
    bool isDigit() { return hasMoreChars() && *m_next >= L'0' && *m_next <= L'9'; }
    bool isZeroDigit() { return hasMoreChars() && *m_next == L'0'; }
    bool isNonZeroDigit() { return isDigit() && !isZeroDigit(); }

private:
    [[noreturn]] static void fail(const String& description);

    /// The rest of expectChar, when the window is empty or holds another character.
    void expectCharBeyondWindow(wchar_t character);
    void skipWhitespaceRun();
    bool fillWindow();
    /// In bytes.
    std::int64_t getPosition() const;

    const wchar_t* m_first = nullptr;
    const wchar_t* m_next = nullptr;
    const wchar_t* m_end = nullptr;

    String m_text;
    P<IInStream> m_stream;
    wchar_t m_streamWindow = 0;
};

} // namespace orlo
