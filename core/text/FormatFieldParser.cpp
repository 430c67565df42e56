/*
 * Reads one format field by recursive descent with a single character of lookahead. parse() calls
 * the steps in the order of the grammar: flags, width, precision, length modifier, conversion. A
 * step that meets something it cannot accept throws through fail(), so a field is returned only
 * when complete.
 */
#include "core/errors/CInvalidArgError.h"
#include "core/text/FormatField.h"
#include "core/text/NumberText.h"

#include <limits>
#include <string_view>

namespace orlo {

namespace {

// m_position always stands behind m_current, the character being looked at. After the conversion
// is recognized the caller's position is therefore already behind the field, and parse() does not
// advance again.
class FieldParser {
public:
    FieldParser(const String& format, StringPos& position)
        : m_format(format)
        , m_position(position)
        , m_current(format->nextChar(position))
    {
    }

    FormatField parse()
    {
        // Flags come before the width, so in "%-08.3f" the 0 is a flag and the width is 8.
        parseFlags();
        m_field.widthPending = accept(U'*');
        if (!m_field.widthPending)
            m_field.width = parseNumber();
        if (accept(U'.')) {
            m_field.precisionPending = accept(U'*');
            // A "." without digits gives precision 0, which differs from no precision at all.
            if (!m_field.precisionPending)
                m_field.precision = parseNumber();
        }
        skipLengthModifier();
        // Must precede the cast below: it throws for anything but a few ASCII letters, so the
        // narrowing loses nothing.
        m_field.kind = kindOfConversion();
        m_field.conversion = static_cast<char>(m_current);
        return m_field;
    }

private:
    static constexpr int kMaxFlags = 5;

    [[noreturn]] void fail(const char* problem = "invalid format string in '") const
    {
        throwFormatError(problem, m_format, "CStringFormat::goToNextFormatField");
    }

    bool isAnyOf(std::u32string_view characters) const { return characters.find(m_current) != characters.npos; }
    void advance() { m_current = m_format->nextChar(m_position); }

    bool accept(char32_t character)
    {
        if (m_current != character)
            return false;
        advance();
        return true;
    }

    void parseFlags()
    {
        for (int count = 0; isAnyOf(U"-+0 #"); ++count, advance()) {
            // Repeated flags count too, so a sixth one fails even if it is the same as the others.
            if (count == kMaxFlags)
                fail("too many field flags specified in '");
            m_field.leftAlign |= m_current == U'-';
            m_field.plusSign |= m_current == U'+';
            m_field.zeroPad |= m_current == U'0';
            m_field.spaceSign |= m_current == U' ';
            m_field.alternate |= m_current == U'#';
        }
    }

    int parseNumber()
    {
        std::int64_t number = 0;
        for (; isAnyOf(U"0123456789"); advance()) {
            number = number * kDecimalRadix + (m_current - U'0');
            // Checked at each digit, so the 64-bit number cannot overflow: 2147483647 passes,
            // 2147483648 fails.
            if (number > std::numeric_limits<int>::max())
                fail();
        }
        return static_cast<int>(number);
    }

    // The modifier is accepted but not recorded in the field. After 'I' only "64" will do, so
    // "I32" fails.
    void skipLengthModifier()
    {
        if (accept(U'l'))
            accept(U'l');
        else if (accept(U'h'))
            accept(U'h');
        else if (isAnyOf(U"Lzjt"))
            advance();
        else if (accept(U'I') && !(accept(U'6') && accept(U'4')))
            fail();
    }

    // Only looks at the character. The 0 read at the end of the text matches no list and fails, as
    // does a second '%', so callers must deal with "%%" beforehand.
    FormatField::Kind kindOfConversion() const
    {
        if (isAnyOf(U"dioxXu"))
            return FormatField::Kind::integer;
        if (isAnyOf(U"eEfgG"))
            return FormatField::Kind::floatingPoint;
        if (isAnyOf(U"cC"))
            return FormatField::Kind::character;
        if (isAnyOf(U"sS"))
            return FormatField::Kind::string;
        fail();
    }

    const String& m_format;
    // The caller's own variable: after a throw it stays where reading stopped.
    StringPos& m_position;
    char32_t m_current;
    FormatField m_field;
};

} // namespace

FormatField parseFormatField(const String& format, StringPos& position)
{
    return FieldParser(format, position).parse();
}

void throwFormatError(const char* problem, const String& format, const char* method)
{
    throw CInvalidArgError(problem + format + "'", method);
}

} // namespace orlo
