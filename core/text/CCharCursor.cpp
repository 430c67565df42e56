/*
 * Walks a text in either direction through a window of decoded characters and their byte offsets.
 * seek either moves within the window or empties it; fill decodes the next one from m_fillFrom,
 * which afterwards marks where decoding resumes. measure and encodeTo start again from the origin,
 * so both move the cursor.
 */
#include "core/text/CCharCursor.h"

#include <algorithm>

namespace orlo {

void CCharCursor::seek(StringPos target)
{
    target = m_text.clamp(target);
    const int inWindow = target.index - (m_fillFrom.index - m_windowSize);
    if (m_direction == Direction::forward && inWindow >= 0 && inWindow < m_windowSize) {
        // One before the target, because the loops here advance before they read.
        m_current = inWindow - 1;
        return;
    }
    m_fillFrom = target;
    m_current = -1;
    m_windowSize = 0;
}

StringPos CCharCursor::getPosition() const
{
    if (m_current < 0 || m_current >= m_windowSize)
        return StringPos::npos;
    // With 8 characters decoded forward from index 10, m_fillFrom is 18, and m_current 3 gives 18
    // - 5 = 13. Decoded backward down to index 10, it gives 10 + 5 - 1 = 14.
    const int left = m_windowSize - m_current;
    const int index = m_direction == Direction::forward ? m_fillFrom.index - left : m_fillFrom.index + left - 1;
    return {index, m_offsets[m_current]};
}

bool CCharCursor::measure(const ICharEncoding& target, int& byteLength, int& length)
{
    byteLength = 0;
    length = 0;
    for (seek(m_origin); advance(); ++length) {
        const int size = target.getEncodedSize(getChar());
        if (size == 0)
            return false;
        byteLength += size;
    }
    return true;
}

int CCharCursor::encodeTo(const ICharEncoding& target, void* buffer, int bufferSize, int offset)
{
    for (seek(m_origin); advance();)
        offset = target.encodeChar(getChar(), buffer, bufferSize, offset);
    return offset;
}

bool CCharCursor::fill()
{
    m_current = 0;
    m_windowSize = 0;
    const int count = std::min(remainingFrom(m_fillFrom), kWindowSize);
    if (count <= 0)
        return false;

    if (m_direction == Direction::forward)
        fillForward(count);
    else
        fillBackward(count);
    return m_windowSize > 0;
}

void CCharCursor::fillForward(int count)
{
    m_fillFrom.byteOffset = m_text.encoding->decodeChars(m_window.data(), count, m_windowSize, m_text.data,
                                                         m_text.byteLength, m_fillFrom.byteOffset, m_offsets.data());
    m_fillFrom.index += m_windowSize;
    // The offset past the last character takes one place more than the window has characters.
    m_offsets[m_windowSize] = m_fillFrom.byteOffset;
}

void CCharCursor::fillBackward(int count)
{
    if (m_text.encoding->canDecodeBackward()) {
        m_fillFrom.byteOffset =
            m_text.encoding->decodeCharsBackward(m_window.data(), count, m_windowSize, m_text.data, m_text.byteLength,
                                                 m_fillFrom.byteOffset, m_offsets.data());
        m_fillFrom.index -= m_windowSize;
        return;
    }

    // Code-page text is flat, so the start of the window costs nothing to find.
    const StringPos start = m_text.move(m_fillFrom, -count);
    m_fillFrom = start;
    fillForward(count);
    // fillForward left this at the window's end, but going backward the next window ends where
    // this one starts.
    m_fillFrom = start;
    std::reverse(m_window.begin(), m_window.begin() + m_windowSize);
    std::reverse(m_offsets.begin(), m_offsets.begin() + m_windowSize);
}

} // namespace orlo
