/*
 * Turns text into numbers and back. Whole-text parsers throw CParseError or return a given
 * default, while the prefix parsers report how many characters they used and ignore the rest.
 * Integers wrap around instead of failing on overflow, and printed doubles are rounded, so
 * printing and parsing again need not give the same value.
 */
#include "core/containers/BoxedValues.h"
#include "core/errors/CParseError.h"
#include "core/text/NumberText.h"
#include "tests/support/Errors.h"

#include <clocale>
#include <limits>

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(NumberText, ParsesIntegersInAnyRadixAndWrapsAround)
{
    EXPECT_EQ(parseInt32("fF", 16), 255);
    EXPECT_EQ(parseInt32(L"-z", 36), -35);
    EXPECT_EQ(parseInt32("+007"), 7);
    // The value is kept modulo 2 to the 32nd or 64th power: 2147483648 becomes the smallest int,
    // 4294967296 becomes 0, and 2 to the 64th plus 1 becomes 1.
    EXPECT_EQ(parseInt32("2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(parseUInt32("4294967295"), 4294967295U);
    EXPECT_EQ(parseUInt32("4294967296"), 0U);
    EXPECT_EQ(parseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(parseUInt64("18446744073709551617"), 1U);
}

TEST(NumberText, RefusesWhatIsNotOneInteger)
{
    // The text must be a number over its full length, so a zero character behind the 1 is refused
    // too. Digits outside ASCII, such as U+0661, do not count.
    const String texts[] = {null, "", "-", "--7", " 7", "7 ", "0x1F", "1a", L"1\u0661", String::fromLatin1("1\0", 2)};
    for (const String& text : texts) {
        EXPECT_EQ(descriptionOf<CParseError>([&] { parseInt64(text); }), "Error parsing integer.") << utf8(text);
        EXPECT_EQ(parseInt32(text, 99, 10), 99) << utf8(text);
    }
    EXPECT_THROW(parseInt32("12", 2), CParseError);
    // The unsigned parsers take no sign at all, not even the plus that parseInt32 accepts.
    EXPECT_THROW(parseUInt32("+1"), CParseError);
    EXPECT_THROW(parseUInt64("-1"), CParseError);
}

TEST(NumberText, ParsesDoubles)
{
    // An exponent letter without digits is accepted and has no effect, so 1e is 1.
    for (const auto& [text, value] : {std::pair{"1.5", 1.5},
                                      {"-.5", -0.5},
                                      {"+5.", 5.0},
                                      {"1e3", 1000.0},
                                      {"25E-2", 0.25},
                                      {"1e", 1.0},
                                      {"1.7976931348623157e308", 1.7976931348623157e308}})
        EXPECT_EQ(CDouble::parse(text), value) << text;

    // The C function strtod takes nan, inf and 0x10, so these must be kept out separately. The low
    // byte of U+4E00 is zero, so cutting wide characters down to bytes would make the last text
    // look like a plain 1.
    for (const wchar_t* text : {L"", L".", L"-", L" 1", L"1 ", L"1.5x", L"nan", L"inf", L"0x10", L"1d3", L"1\u4E002"})
        EXPECT_EQ(descriptionOf<CParseError>([&] { CDouble::parse(text); }), "Error parsing floating point value.");
}

TEST(NumberText, TakesAPointBesideTheLocalesOwn)
{
    // The same locale has different names on different platforms, so both are tried.
    if (!std::setlocale(LC_NUMERIC, "German") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(CDouble::parse("1,5"), 1.5);
    EXPECT_EQ(CDouble::parse("1.5"), 1.5);
    // The locale belongs to the whole process and would change the number format for the tests
    // that follow.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberText, APrefixHasTheValueOfWhatItConsumed)
{
    int consumed = 0;
    EXPECT_EQ(parseDigits("12px", &consumed, 10), 12U);
    EXPECT_EQ(consumed, 2);
    // The sign counts as consumed: -1f takes 3 characters and is -(16 + 15) = -31.
    EXPECT_EQ(parseIntegerPrefix("-1fg", &consumed, 16), -31);
    EXPECT_EQ(consumed, 3);
    EXPECT_EQ(parseDoublePrefix("-1.5e+1;", &consumed), -15.0);
    EXPECT_EQ(consumed, 7);
    EXPECT_EQ(parseDoublePrefix("0x10", nullptr), 0.0);
    EXPECT_EQ(parseDoublePrefix(L"1€2", nullptr), 1.0);
}

TEST(NumberText, PrintsNumbers)
{
    EXPECT_EQ(int32ToString(-42), "-42");
    EXPECT_EQ(int64ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(doubleToString(0.1), "0.1");
    EXPECT_EQ(doubleToString(1e20), "1e+20");
    // Six significant digits are kept.
    EXPECT_EQ(doubleToString(-1.23456789e-300), "-1.23457e-300");
}

TEST(NumberText, TellsDigitsFromAnythingElse)
{
    EXPECT_TRUE(isAllDigits("0123"));
    for (const String& text : {String(null), String(""), String("12a"), String("-1"), String::fromLatin1("1\0", 2)})
        EXPECT_FALSE(isAllDigits(text)) << utf8(text);
}

} // namespace
} // namespace orlo
