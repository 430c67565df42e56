/*
 * Splits a text at a separator by moving one pointer through a UTF-16 copy held in m_text. next()
 * and count() both step with skipPiece, so they agree on where pieces begin, but count() runs on a
 * cursor of its own.
 */
#include "core/text/CStringTokenizerEnum.h"

#include "core/text/StringConversions.h"

namespace orlo {

namespace {

/// Moves the cursor behind the piece and its separator, and returns the length of the piece.
int skipPiece(const wchar_t*& cursor, wchar_t separator)
{
    int length = 0;
    while (cursor[length] != 0 && cursor[length] != separator)
        ++length;
    // Steps over a separator but never over the closing zero, so the cursor stays inside the
    // buffer.
    cursor += cursor[length] == 0 ? length : length + 1;
    return length;
}

} // namespace

CStringTokenizerEnum::CStringTokenizerEnum(const String& text, wchar_t separator)
    : m_text(toWCharString(text))
    , m_cursor(start())
    , m_separator(separator)
{
}

String CStringTokenizerEnum::next()
{
    const wchar_t* const piece = m_cursor;
    const int length = skipPiece(m_cursor, m_separator);
    return length == 0 ? String(null) : String::fromWChars(piece, length);
}

int CStringTokenizerEnum::count() const
{
    int pieces = 0;
    for (const wchar_t* cursor = start(); *cursor != 0; skipPiece(cursor, m_separator))
        ++pieces;
    return pieces;
}

const wchar_t* CStringTokenizerEnum::start() const
{
    return static_cast<const wchar_t*>(m_text->getData());
}

} // namespace orlo
