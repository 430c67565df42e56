#include "core/text/CString.h"

#include "core/errors/CMethodNotImplementedError.h"
#include "core/text/String.h"
#include "core/text/algorithms/Editing.h"
#include "core/text/encodings/Transcoding.h"

#include <algorithm>

namespace orlo {

CString::CString(const void* data, int byteLength, int length, bool terminated, ICharEncoding& encoding,
                 BufferMode mode)
    : m_text(data, byteLength, length, encoding)
    , m_encoding(&encoding)
    , m_buffer(mode == BufferMode::adopt ? const_cast<void*>(data) : nullptr)
    // Half a code unit at the end is no character, but with the terminator behind it it would read as one.
    , m_terminated((terminated || mode == BufferMode::copy) && m_text.end().byteOffset == m_text.byteLength)
{
    if (mode == BufferMode::copy) {
        const TextView source = m_text;
        std::copy_n(source.data, source.byteLength, allocate(source.byteLength));
    }
}

CString::CString(TextBuffer buffer, const TextView& text)
    : m_text(text)
    , m_encoding(text.encoding)
    , m_buffer(std::move(buffer))
{
}

CString::CString(const TextView& source, ICharEncoding& target)
    : m_text(nullptr, 0, 0, target)
    , m_encoding(&target)
{
    const EncodedSize size = measureText(source, target);
    encodeText(source, target, allocate(size.byteLength));
    m_text.length = size.length;
}

CString::CString(const CString& other)
    : CString(other.m_text.data, other.m_text.end().byteOffset, other.m_text.length, true, *other.m_encoding,
              BufferMode::copy)
{
}

std::uint8_t* CString::allocate(std::int64_t byteLength)
{
    std::uint8_t* bytes = m_inline.data();
    if (byteLength + terminatorSize(m_text.unitSize) > kInlineBytes) {
        m_buffer = allocateText(byteLength, m_text.unitSize);
        bytes = static_cast<std::uint8_t*>(m_buffer.get());
    }
    m_text.data = bytes;
    m_text.byteLength = static_cast<int>(byteLength);
    return bytes;
}

P<IString> CString::self() const
{
    // Nothing can change a string, so constness protects nothing here.
    return const_cast<CString*>(this);
}

P<IString> CString::orSelf(P<IString> edited) const
{
    return edited ? std::move(edited) : self();
}

String CString::toString() const
{
    return self();
}

StringPos CString::getPosition(int index) const
{
    return m_text.positionOf(index);
}

StringPos CString::movePosition(StringPos position, int delta) const
{
    return m_text.move(position, delta);
}

bool CString::canIterateBackward() const
{
    return m_encoding->canDecodeBackward();
}

char32_t CString::nextChar(StringPos& position) const
{
    char32_t character = 0;
    if (position.index >= 0 && position.index < m_text.length) {
        const int next = m_encoding->decodeNextChar(character, m_text.data, m_text.byteLength, position.byteOffset);
        position = {position.index + 1, next};
    }
    return character;
}

char32_t CString::prevChar(StringPos& position) const
{
    if (position.index == 0)
        return 0;
    if (!canIterateBackward())
        throw CMethodNotImplementedError();

    const StringPos from = m_text.clamp(position);
    char32_t character = 0;
    const int start = m_encoding->decodePrevChar(character, m_text.data, m_text.byteLength, from.byteOffset);
    position = start < 0 ? StringPos::begin : StringPos{from.index - 1, start};
    return character;
}

char32_t CString::charAt(int index) const
{
    return charAt(getPosition(index));
}

char32_t CString::charAt(StringPos position) const
{
    return nextChar(position);
}

char32_t CString::charAtChecked(int index) const
{
    return charAt(index);
}

char32_t CString::charAtChecked(StringPos position) const
{
    return charAt(position);
}

P<IString> CString::toLower() const
{
    return orSelf(convertCase(m_text, LetterCase::lower));
}

P<IString> CString::toUpper() const
{
    return orSelf(convertCase(m_text, LetterCase::upper));
}

bool CString::isNull() const
{
    return false;
}

std::uint32_t CString::getEncodingId() const
{
    return m_encoding->getId();
}

bool CString::hasEncoding(std::uint32_t id) const
{
    return getEncodingId() == id;
}

P<ICharEncoding> CString::getEncoding() const
{
    return m_encoding;
}

int CString::getLength() const
{
    return m_text.length;
}

bool CString::isEmpty() const
{
    return m_text.length == 0;
}

bool CString::isTerminated() const
{
    return m_terminated;
}

P<IString> CString::getTerminated() const
{
    return m_terminated ? self() : newObject<CString>(*this);
}

const void* CString::getData() const
{
    return m_text.data;
}

int CString::getByteLength() const
{
    return m_text.byteLength;
}

} // namespace orlo
