#include "data/json/JsonNumber.h"

#include "data/json/CJsonParserError.h"
#include "data/variants/ScalarVariants.h"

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
    if (number.fractionDigits.empty() && number.exponent == 0 && number.wholeDigits.size() <= kSafeDigits) {
        std::int64_t value = 0;
        for (const char digit : number.wholeDigits)
            value = value * 10 + (digit - '0');
        return number.isNegative ? -value : value;
    }
    if (number.fractionDigits.find_first_not_of('0') != std::string_view::npos)
        return std::nullopt;

    std::string digits = number.isNegative ? "-0" : "0";
    digits += number.wholeDigits;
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
    const std::int64_t pointOffset = number.wholeDigits == "0"
        ? -static_cast<std::int64_t>(number.fractionDigits.find_first_not_of('0'))
        : std::ssize(number.wholeDigits);
    return pointOffset + number.exponent <= 0;
}

double toDouble(const JsonNumber& number)
{
    std::string text(number.wholeDigits);
    text.append(1, '.').append(number.fractionDigits).append(1, 'e').append(std::to_string(number.exponent));
    const std::optional<double> magnitude = fromChars<double>(text);
    if (!magnitude && !isBelowOne(number))
        throw CJsonParserError("number out of range");
    return number.isNegative ? -magnitude.value_or(0) : magnitude.value_or(0);
}

} // namespace

P<IVariant> JsonNumber::toVariant() const
{
    if (const std::optional<std::int64_t> integer = toInteger(*this))
        return newObject<CVariantInt64>(*integer);
    return newObject<CVariantDouble>(toDouble(*this));
}

} // namespace orlo
