/*
 * Builds formatted text step by step, always stopped at the next field that needs a value. The
 * constructor copies literal text up to the first field; each push then checks its value against
 * m_field, appends the formatted text and moves on to the next field. m_position is the place in
 * the format and becomes npos when no field is left, which toString requires. A "*" takes a push
 * of its own, which fills the width or precision and leaves the field waiting.
 */
#include "core/text/CStringFormat.h"

#include "core/errors/CInvalidObjectStateError.h"

#include <algorithm>

namespace orlo {

namespace {

using Kind = FormatField::Kind;

constexpr std::uint32_t kLastAsciiCharacter = 0x7F;

} // namespace

CStringFormat::CStringFormat(const String& format)
    : m_format(format)
{
    goToNextFormatField();
}

// Past fillStar no star is pending, so the hand-over to doChar for a character field cannot bounce
// back here.
void CStringFormat::doInt(std::int64_t value, bool isSigned)
{
    if (fillStar(value))
        return;

    if (m_field.kind == Kind::floatingPoint) {
        // An unsigned value must pass through uint64 first: the bits of -1 then give about 1.8e19
        // instead of -1.0.
        doDouble(isSigned ? static_cast<double>(value) : static_cast<double>(static_cast<std::uint64_t>(value)));
    } else if (m_field.kind == Kind::character) {
        doChar(static_cast<std::uint32_t>(value));
    } else {
        expect(Kind::integer, "CStringFormat::doInt");
        finishField(formatInteger(m_field, value, isSigned).c_str());
    }
}

void CStringFormat::doDouble(double value)
{
    expect(Kind::floatingPoint, "CStringFormat::doDouble");
    finishField(formatDouble(m_field, value).c_str());
}

void CStringFormat::doChar(std::uint32_t codePoint)
{
    // A pending star needs an integer even when the field itself is a character, so doInt gets the
    // code point and fillStar can take it.
    if (m_field.kind == Kind::integer || m_field.widthPending || m_field.precisionPending) {
        doInt(codePoint, true);
        return;
    }

    expect(Kind::character, "CStringFormat::doChar");
    const char32_t character = codePoint;
    // Up to 0x7F one char holds the whole character; above that it is turned into a String so that
    // it is formatted as text.
    if (codePoint <= kLastAsciiCharacter)
        finishField(formatAscii(m_field, static_cast<char>(character)).c_str());
    else
        finishField(formatString(m_field, String::fromUTF32(&character, 1)));
}

void CStringFormat::doString(const String& value)
{
    expect(Kind::string, "CStringFormat::doString");
    finishField(formatString(m_field, value));
}

CStringFormat& CStringFormat::operator<<(const String& value)
{
    doString(value);
    return *this;
}

String CStringFormat::toString() const
{
    if (m_position != StringPos::npos)
        throw CInvalidObjectStateError("CStringFormat: not all parameters have been pushed in yet.");
    return m_result;
}

// For "100%% of %d" it appends "100", then "%", then " of ", and stops at the "d" to parse the
// field. m_field is cleared first, so nothing of the finished field remains once the format runs
// out.
void CStringFormat::goToNextFormatField()
{
    m_field = {};
    while (true) {
        const StringPos start = m_position;
        m_position = m_format->find(U'%', start);
        appendLiteral(start, m_position);
        if (m_position == StringPos::npos)
            return;

        m_format->nextChar(m_position);
        if (m_format->charAt(m_position) != U'%')
            break;
        m_format->nextChar(m_position);
        m_result += "%";
    }
    m_field = parseFormatField(m_format, m_position);
}

/// Takes the value as the width or precision when one of them is a "*" that still waits.
bool CStringFormat::fillStar(std::int64_t value)
{
    // Negative values become 0. The width is filled before the precision, so "%*.*f" takes three
    // pushes: width, precision, value.
    const int number = value < 0 ? 0 : std::max(static_cast<int>(value), 0);
    if (std::exchange(m_field.widthPending, false))
        m_field.width = number;
    else if (std::exchange(m_field.precisionPending, false))
        m_field.precision = number;
    else
        return false;
    return true;
}

// Runs before anything is appended, so a rejected value leaves the result and the current field as
// they were. Stars are tested before the kind, so the error names the missing integer.
void CStringFormat::expect(Kind kind, const char* method) const
{
    if (m_field.widthPending)
        throwFormatError("expected integer value (field width) in '", m_format, method);
    if (m_field.precisionPending)
        throwFormatError("expected integer value (field precision) in '", m_format, method);
    if (m_field.kind != kind)
        throwFormatError("argument does not match the field's format specification for '", m_format, method);
}

void CStringFormat::finishField(const String& text)
{
    m_result += text;
    goToNextFormatField();
}

void CStringFormat::appendLiteral(StringPos begin, StringPos end)
{
    if (begin != end)
        m_result += m_format.substring(begin, end);
}

} // namespace orlo
