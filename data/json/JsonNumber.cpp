/*
 * Turns the spelled parts of a JSON number into an integer variant when its value is whole and
 * fits 64 bits, and into a double variant otherwise. Both conversions try plain arithmetic on
 * short numbers first and hand a rebuilt text to std::from_chars for the rest. The integer is
 * tried first, and its failure is no error but the sign that a double is needed.
 */
#include "data/json/JsonNumber.h"

#include "core/memory/TArenaPlaced.h"
#include "data/json/CJsonParserError.h"
#include "data/variants/ScalarVariants.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace orlo {
namespace {

/// Nothing when the value is out of range.
template <class Number>
std::optional<Number> fromChars(std::string_view text)
{
    Number value{};
    const bool isInRange = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
    return isInRange ? std::optional(value) : std::nullopt;
}

std::optional<std::int64_t> toInteger(const JsonNumber& number)
{
    // Digits that cannot overflow, with nothing after them: most numbers are such.
    constexpr std::size_t kSafeDigits = 18;
    // The largest value of 18 digits, 999999999999999999, is below 2^63, so the loop needs no
    // overflow check.
    if (number.fractionDigits.empty() && number.exponent == 0 && number.wholeDigits.size() <= kSafeDigits) {
        std::int64_t value = 0;
        for (const char digit : number.wholeDigits)
            value = value * 10 + (digit - '0');
        return number.isNegative ? -value : value;
    }
    // "1.0" goes on as the integer 1, while "1.5" is left to the double.
    if (number.fractionDigits.find_first_not_of('0') != std::string_view::npos)
        return std::nullopt;

    // The sign is part of the text because -9223372036854775808 fits although its magnitude does
    // not. The extra zero leaves a digit to parse when "0e-1" loses its last one.
    std::string digits = number.isNegative ? "-0" : "0";
    digits += number.wholeDigits;
    // "12e1" becomes 0120 and so 120, and "120e-1" becomes 012 and so 12. "12e-1" has no zero to
    // drop and is no integer.
    if (number.exponent == 1)
        digits.push_back('0');
    else if (number.exponent == -1 && digits.back() == '0')
        digits.pop_back();
    else if (number.exponent != 0)
        return std::nullopt;
    return fromChars<std::int64_t>(digits);
}

/// For a number that is not zero.
bool isBelowOne(const JsonNumber& number)
{
    // The power of ten for which the value reads 0.d, with d starting at the first digit that is
    // not zero: 3 for 123, and -2 for 0.00123.
    const std::int64_t pointOffset = number.wholeDigits == "0"
        ? -static_cast<std::int64_t>(number.fractionDigits.find_first_not_of('0'))
        : std::ssize(number.wholeDigits);
    return pointOffset + number.exponent <= 0;
}

/// A number of few digits, scaled by a power of ten that a double holds exactly, is the one correctly rounded product
/// or quotient of two exact doubles.
std::optional<double> toDoubleQuickly(const JsonNumber& number)
{
    // Any 15 digits stay below 2^53, and 1e22 is the largest power of ten that a double holds
    // exactly.
    constexpr std::size_t kExactDigits = 15;
    constexpr std::array kExactPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (number.wholeDigits.size() + number.fractionDigits.size() > kExactDigits)
        return std::nullopt;
    // 1.25 gives the digits 125 and the scale -2, hence 125 / 100.
    const std::int64_t scale = number.exponent - std::ssize(number.fractionDigits);
    if (scale <= -std::ssize(kExactPowers) || scale >= std::ssize(kExactPowers))
        return std::nullopt;

    std::int64_t digits = 0;
    for (const std::string_view part : {number.wholeDigits, number.fractionDigits}) {
        for (const char digit : part)
            digits = digits * 10 + (digit - '0');
    }
    const auto magnitude = static_cast<double>(digits);
    // Dividing keeps both operands exact; a factor such as 0.01 would already be rounded.
    return scale < 0 ? magnitude / kExactPowers[static_cast<std::size_t>(-scale)]
                     : magnitude * kExactPowers[static_cast<std::size_t>(scale)];
}

double toDouble(const JsonNumber& number)
{
    if (const std::optional<double> magnitude = toDoubleQuickly(number))
        return number.isNegative ? -*magnitude : *magnitude;

    std::string text(number.wholeDigits);
    text.append(1, '.').append(number.fractionDigits).append(1, 'e').append(std::to_string(number.exponent));
    const std::optional<double> magnitude = fromChars<double>(text);
    // from_chars reports a value too small in the same way as one too large. 1e-400 becomes zero,
    // and 1e400 throws.
    if (!magnitude && !isBelowOne(number))
        throw CJsonParserError("number out of range");
    return number.isNegative ? -magnitude.value_or(0) : magnitude.value_or(0);
}

} // namespace

P<IVariant> JsonNumber::toVariant(ObjectArena& arena) const
{
    if (const std::optional<std::int64_t> integer = toInteger(*this))
        return newObjectIn<CVariantInt64>(arena, *integer);
    return newObjectIn<CVariantDouble>(arena, toDouble(*this));
}

} // namespace orlo
