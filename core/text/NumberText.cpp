#include "core/text/NumberText.h"

#include "core/errors/CParseError.h"
#include "core/text/FormatField.h"
#include "core/text/StringConversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cwctype>
#include <optional>
#include <string_view>

namespace orlo {

namespace {

enum class Sign { allowed, refused };

struct IntegerPrefix {
    std::uint64_t value = 0;
    int length = 0;
};

/// None when the text does not begin with an integer.
std::optional<IntegerPrefix> scanInteger(const String& text, int radix, Sign sign)
{
    StringPos position = StringPos::begin;
    const char32_t first = text->nextChar(position);
    const bool hasSign = sign == Sign::allowed && (first == U'-' || first == U'+');

    std::optional<int> digit = digitValue(hasSign ? text->nextChar(position) : first, radix);
    if (!digit)
        return std::nullopt;

    IntegerPrefix number;
    for (; digit; digit = digitValue(text->nextChar(position), radix)) {
        number.value = number.value * static_cast<unsigned>(radix) + static_cast<unsigned>(*digit);
        number.length = position.index;
    }
    if (first == U'-')
        number.value = -number.value;
    return number;
}

std::optional<IntegerPrefix> scanWholeInteger(const String& text, int radix, Sign sign)
{
    const std::optional<IntegerPrefix> number = scanInteger(text, radix, sign);
    return number && number->length == text->getLength() ? number : std::nullopt;
}

template <class Integer>
Integer valueOrThrow(const std::optional<IntegerPrefix>& number, int* consumed = nullptr)
{
    if (!number)
        throw CParseError("Error parsing integer.");
    if (consumed)
        *consumed = number->length;
    return static_cast<Integer>(number->value);
}

/// Room for any integer, and for any double at six digits.
constexpr std::size_t kLongestNumber = 32;

String widen(std::string_view number)
{
    std::array<wchar_t, kLongestNumber> units{};
    const auto end = std::ranges::transform(number.substr(0, units.size()), units.begin(), [](unsigned char byte) {
                         return wchar_t{byte};
                     }).out;
    return String::fromWChars(units.data(), static_cast<int>(end - units.begin()));
}

} // namespace

std::optional<int> digitValue(char32_t character, int radix)
{
    int value = radix;
    if (character >= U'0' && character <= U'9')
        value = static_cast<int>(character - U'0');
    else if (character >= U'A' && character <= U'Z')
        value = static_cast<int>(character - U'A') + kDecimalRadix;
    else if (character >= U'a' && character <= U'z')
        value = static_cast<int>(character - U'a') + kDecimalRadix;
    return value < radix ? std::optional(value) : std::nullopt;
}

int parseInt32(const String& text, int radix)
{
    return valueOrThrow<int>(scanWholeInteger(text, radix, Sign::allowed));
}

std::uint32_t parseUInt32(const String& text, int radix)
{
    return valueOrThrow<std::uint32_t>(scanWholeInteger(text, radix, Sign::refused));
}

std::int64_t parseInt64(const String& text, int radix)
{
    return valueOrThrow<std::int64_t>(scanWholeInteger(text, radix, Sign::allowed));
}

std::uint64_t parseUInt64(const String& text, int radix)
{
    return valueOrThrow<std::uint64_t>(scanWholeInteger(text, radix, Sign::refused));
}

int parseInt32(const String& text, int defaultValue, int radix)
{
    const std::optional<IntegerPrefix> number = scanWholeInteger(text, radix, Sign::allowed);
    return number ? static_cast<int>(number->value) : defaultValue;
}

std::uint64_t parseDigits(const String& text, int* consumed, int radix)
{
    return valueOrThrow<std::uint64_t>(scanInteger(text, radix, Sign::refused), consumed);
}

std::int64_t parseIntegerPrefix(const String& text, int* consumed, int radix)
{
    return valueOrThrow<std::int64_t>(scanInteger(text, radix, Sign::allowed), consumed);
}

bool isAllDigits(const String& text)
{
    const String wide = toWCharString(text);
    const auto* units = static_cast<const wchar_t*>(wide->getData());
    const int count = wide->getByteLength() / static_cast<int>(sizeof(wchar_t));
    return count > 0 && std::all_of(units, units + count, [](wchar_t unit) { return std::iswdigit(unit) != 0; });
}

String int32ToString(int value)
{
    return int64ToString(value);
}

String int64ToString(std::int64_t value)
{
    std::array<char, kLongestNumber> digits{};
    return widen({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr});
}

String doubleToString(double value)
{
    FormatField field;
    field.conversion = 'g';
    return widen(formatDouble(field, value));
}

} // namespace orlo
