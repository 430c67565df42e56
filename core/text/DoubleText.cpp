#include "core/containers/BoxedValues.h"
#include "core/errors/CParseError.h"
#include "core/runtime/Localize.h"
#include "core/text/NumberText.h"
#include "core/text/StringConversions.h"

#include <clocale>
#include <cstdlib>
#include <string>
#include <utility>

namespace orlo {

namespace {

[[noreturn]] void throwParseError()
{
    throw CParseError(localize("orlo.CDouble.parseError", "Error parsing floating point value."));
}

/// Takes the parts of a number from narrow text, and respells them the way strtod expects them in the locale.
class NumberScanner {
public:
    explicit NumberScanner(const char* text)
        : m_cursor(text)
    {
    }

    /// False when the text does not begin with a number.
    bool scan()
    {
        takeSign();
        const bool hasWholePart = takeDigits();
        const bool hasFraction = take(m_locale.decimal_point, ".", m_locale.decimal_point) && takeDigits();
        if (!hasWholePart && !hasFraction)
            return false;
        if (take("e", "E", "e")) {
            takeSign();
            takeDigits();
        }
        return true;
    }

    double value() const { return std::strtod(m_spelling.c_str(), nullptr); }

    /// A sign or a point counts once, however many bytes it has.
    int length() const { return m_length; }

private:
    bool take(const char* form, const char* otherForm, const char* spelling)
    {
        if (!matchText(m_cursor, form) && !matchText(m_cursor, otherForm))
            return false;
        m_spelling += spelling;
        ++m_length;
        return true;
    }

    void takeSign()
    {
        if (!take(m_locale.negative_sign, "-", "-"))
            take(m_locale.positive_sign, "+", "+");
    }

    bool takeDigits()
    {
        const char* const first = m_cursor;
        for (; *m_cursor >= '0' && *m_cursor <= '9'; ++m_cursor)
            ++m_length;
        m_spelling.append(first, m_cursor);
        return m_cursor != first;
    }

    const std::lconv& m_locale = *std::localeconv();
    const char* m_cursor;
    std::string m_spelling;
    int m_length = 0;
};

} // namespace

bool matchText(const char*& cursor, const char* text)
{
    const char* next = cursor;
    for (; *text != 0; ++text, ++next) {
        if (*next != *text)
            return false;
    }
    return std::exchange(cursor, next) != next;
}

double parseDoublePrefix(const String& text, int* consumed)
{
    // The code page would drop a foreign character, and so join the digits on both sides of it.
    const String narrow = toLatin1String(text);
    NumberScanner scanner(static_cast<const char*>(narrow->getData()));
    if (!scanner.scan())
        throwParseError();
    if (consumed)
        *consumed = scanner.length();
    return scanner.value();
}

double CDouble::parse(const String& text)
{
    int consumed = 0;
    const double value = parseDoublePrefix(text, &consumed);
    if (consumed != text->getLength())
        throwParseError();
    return value;
}

} // namespace orlo
