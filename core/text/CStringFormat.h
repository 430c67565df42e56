#pragma once

#include "core/object/CObject.h"
#include "core/text/FormatField.h"
#include "core/text/String.h"

#include <cstdint>

namespace orlo {

/// Formats as printf does, but takes its arguments one at a time:
///
///     CStringFormat format("%s%08X");
///     format << name;
///     format.doInt(number, false);
///     return format.getResult();
///
/// A value that does not suit its field throws CInvalidArgError and changes nothing. A malformed field throws it too,
/// from the constructor or from the push that reaches it. A width or precision of "*" takes an integer of its own.
class CStringFormat final : public CObject {
public:
    explicit CStringFormat(const String& format);

    /// Also fills floating-point and character fields. Octal and hexadecimal fields show all 64 bits, unsigned;
    /// in decimal ones `isSigned` decides, not the field's letter.
    void doInt(std::int64_t value, bool isSigned);
    void doDouble(double value);

    /// Also fills whatever takes an integer.
    void doChar(std::uint32_t codePoint);

    /// Width and precision count code points.
    void doString(const String& value);
    CStringFormat& operator<<(const String& value);

    /// Throws CInvalidObjectStateError while a field still waits for its value.
    String getResult() const { return toString(); }
    String toString() const override;

private:
    void goToNextFormatField();
    bool fillStar(std::int64_t value);
    void expect(FormatField::Kind kind, const char* method) const;
    void finishField(const String& text);
    void appendLiteral(StringPos begin, StringPos end);

    String m_format;
    StringPos m_position = StringPos::begin;
    FormatField m_field;
    String m_result = L"";
};

} // namespace orlo
