/*
 * Turns one parsed field and its value into padded text. Integers are spelled out by hand, doubles
 * and ASCII characters go through snprintf, and strings are cut and padded as String values. The
 * sizes taken from width and precision pass through checkedLength before memory is reserved for
 * them.
 */
#include "core/text/FormatField.h"

#include "core/text/NumberText.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <new>

namespace orlo {

namespace {

constexpr int kOctalRadix = 8;

/// Throws std::bad_alloc for a length that, with the longest number added, no UTF-16 string could hold.
std::size_t checkedLength(int length)
{
    // Twice 308, so the largest length let through is 1073741823 - 616 = 1073741207.
    constexpr int kLongestNumber = 2 * std::numeric_limits<double>::max_exponent10;
    if (length > std::numeric_limits<int>::max() / 2 - kLongestNumber)
        throw std::bad_alloc();
    return static_cast<std::size_t>(length);
}

std::size_t paddingFor(const FormatField& field, std::size_t length)
{
    // Taking the maximum first keeps the unsigned difference from wrapping: width 8 and length 5
    // give 3, width 5 and length 8 give 0.
    return std::max(checkedLength(field.width), length) - length;
}

unsigned radixOf(char conversion)
{
    if (conversion == 'x' || conversion == 'X')
        return kHexRadix;
    return conversion == 'o' ? kOctalRadix : kDecimalRadix;
}

std::string digitsOf(const FormatField& field, std::uint64_t magnitude)
{
    const char* const symbols = field.conversion == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
    const unsigned radix = radixOf(field.conversion);
    std::string digits;
    for (; magnitude != 0; magnitude /= radix)
        digits += symbols[magnitude % radix];
    // The digits are still in reverse here, so zeros appended now end up in front: 255 as 'x' with
    // precision 4 goes from "ff" to "ff00" to "00ff". Zero yields no digits in the loop; the
    // default precision of 1 makes it "0", and a precision of 0 leaves it empty.
    digits.resize(std::max(digits.size(), checkedLength(field.precision.value_or(1))), '0');
    std::ranges::reverse(digits);
    return digits;
}

// The plus flag wins over the space flag.
std::string signOf(const FormatField& field, std::int64_t value)
{
    if (value < 0)
        return "-";
    if (field.plusSign)
        return "+";
    return field.spaceSign ? " " : "";
}

std::string radixPrefixOf(const FormatField& field)
{
    if (!field.alternate || radixOf(field.conversion) == kDecimalRadix)
        return "";
    return field.conversion == 'o' ? "0" : std::string{'0', field.conversion};
}

/// The field as a format for the runtime library, which is to take its width and precision as arguments.
std::string runtimeFormatOf(const FormatField& field, char conversion)
{
    std::string format = "%";
    for (const auto& [isSet, flag] : {std::pair{field.leftAlign, '-'},
                                      {field.plusSign, '+'},
                                      {field.zeroPad, '0'},
                                      {field.spaceSign, ' '},
                                      {field.alternate, '#'}}) {
        if (isSet)
            format += flag;
    }
    return format + "*.*" + conversion;
}

std::string print(const FormatField& field, char conversion, auto value)
{
    constexpr int kNoPrecision = -1;
    constexpr std::size_t kLongestWithoutPrecision = std::numeric_limits<double>::max_exponent10 + 32;

    // Without a width this is 340 plus the precision, room for the 309 whole digits of the largest
    // double, its sign and its point.
    const std::size_t longest = checkedLength(field.precision.value_or(0)) + kLongestWithoutPrecision;
    std::string text(longest + paddingFor(field, longest), '\0');
    // The extra 1 is the string's own terminator, which snprintf overwrites with another zero. A
    // precision of -1 counts as not given.
    std::snprintf(text.data(), text.size() + 1, runtimeFormatOf(field, conversion).c_str(), field.width,
                  field.precision.value_or(kNoPrecision), value);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

} // namespace

std::string formatInteger(const FormatField& field, std::int64_t value, bool isSigned)
{
    // Other radixes show the bits of a negative value: -1 as 'x' gives sixteen "f".
    const bool showsSign = isSigned && radixOf(field.conversion) == kDecimalRadix;
    const auto bits = static_cast<std::uint64_t>(value);
    const std::string prefix = showsSign ? signOf(field, value) : radixPrefixOf(field);
    // Negating the unsigned bits gives the right magnitude even for the smallest int64_t, whose
    // positive counterpart does not fit the signed type.
    const std::string digits = digitsOf(field, showsSign && value < 0 ? -bits : bits);

    const std::size_t padding = paddingFor(field, prefix.size() + digits.size());
    if (field.leftAlign)
        return prefix + digits + std::string(padding, ' ');
    // Zeros go between sign and digits: -42 in width 6 becomes "-00042". Left alignment was
    // handled first and so overrides them.
    if (field.zeroPad)
        return prefix + std::string(padding, '0') + digits;
    return std::string(padding, ' ') + prefix + digits;
}

std::string formatDouble(const FormatField& field, double value)
{
    return print(field, field.conversion, value);
}

std::string formatAscii(const FormatField& field, char character)
{
    return print(field, 'c', int{character});
}

String formatString(const FormatField& field, const String& value)
{
    // Precision limits the code points taken: "hello" with width 5 and precision 3 becomes "hel"
    // behind two spaces.
    const int length = std::min(value->getLength(), field.precision.value_or(std::numeric_limits<int>::max()));
    const String text = length < value->getLength() ? value.substring(0, length) : value;
    if (length >= field.width)
        return text;

    const std::string padding(paddingFor(field, static_cast<std::size_t>(length)), field.zeroPad ? '0' : ' ');
    return field.leftAlign ? text + padding.c_str() : padding.c_str() + text;
}

} // namespace orlo
