/*
 * Runs the printf-like formatter over tables of formats and values and compares the whole text
 * that comes out. Most tests go through formatText, which fills the fields in one call; the others
 * drive a CStringFormat value by value to see its state between fields. Errors are compared by
 * their complete description, so the reporting method's name and the wording are part of what is
 * pinned.
 */
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CInvalidObjectStateError.h"
#include "core/text/FormatText.h"
#include "tests/support/Errors.h"

#include <limits>

#include <gtest/gtest.h>

namespace orlo {
namespace {

// A table has one Value type, so a literal in a row is converted to it before the formatter sees
// it: 0x41 in the integer table arrives as a 64-bit integer, not as a character.
template <class Value>
struct Case {
    const char* format;
    Value value;
    const wchar_t* expected;
};

TEST(StringFormat, PrintsIntegers)
{
    // Values keep their 64 bits whatever the size prefix says: %hhd prints 300 in full and %x of
    // -1 gives sixteen f's. Width counts the prefix too, so %#06X of 255 is 0X and four digits.
    const Case<std::int64_t> cases[] = {
        {"x=%d%%", 42, L"x=42%"},
        {"%%%i%%%%.", 0, L"%0%%."},
        {"%5d", -42, L"  -42"},
        {"%-5d|", -42, L"-42  |"},
        {"%05d", -42, L"-0042"},
        {"%-05d|", 42, L"42   |"},
        {"%+ d", 7, L"+7"},
        {"% d", 7, L" 7"},
        {"%+x", 255, L"ff"},
        {"%08X", 255, L"000000FF"},
        {"%#06X", 255, L"0X00FF"},
        {"%#x", 0, L"0x0"},
        {"%#o", 8, L"010"},
        {"%6.3d", 5, L"   005"},
        {"%06.3d", 5, L"000005"},
        {"%.d", 0, L""},
        {"%u", -1, L"-1"},
        {"%x", -1, L"ffffffffffffffff"},
        {"%lld", std::numeric_limits<std::int64_t>::min(), L"-9223372036854775808"},
        {"%I64d", 1, L"1"},
        {"%hhd", 300, L"300"},
        {"%zd", 1, L"1"},
        {"%f", -2, L"-2.000000"},
        {"%c", 0x41, L"A"},
    };
    for (const auto& [format, value, expected] : cases)
        EXPECT_EQ(formatText(format, value), expected) << format;

    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
    // The value lies beyond the signed range, so it shows that unsigned arguments stay unsigned;
    // the plus flag adds no sign to them.
    EXPECT_EQ(formatText("%+d %.3g", kLargest, kLargest), "18446744073709551615 1.84e+19");
}

TEST(StringFormat, PrintsDoubles)
{
    const Case<double> cases[] = {
        {"%.2f", 3.14159, L"3.14"}, {"%+08.2f", 3.14159, L"+0003.14"}, {"%-6.1f|", 2.0, L"2.0   |"},
        {"%#.0f", 2.0, L"2."},      {"%E", 1234.5, L"1.234500E+03"},   {"%Lg", 1e-5, L"1e-05"},
    };
    for (const auto& [format, value, expected] : cases)
        EXPECT_EQ(formatText(format, value), expected) << format;
}

TEST(StringFormat, PadsAndCutsStringsByCodePoints)
{
    // Width and precision count characters, not units: %3.2s keeps the emoji and the euro sign,
    // then adds one space to reach three. A percent sign inside a value is plain text.
    const Case<const wchar_t*> cases[] = {
        {"%s", L"abc", L"abc"},       {"%5S", L"abc", L"  abc"}, {"%-5s|", L"abc", L"abc  |"},
        {"%05.2s", L"abc", L"000ab"}, {"%.9s", L"%d", L"%d"},    {"%3.2s", L"\U0001F600\u20ACx", L" \U0001F600\u20AC"},
    };
    for (const auto& [format, value, expected] : cases)
        EXPECT_EQ(formatText(format, value), expected) << format;
}

TEST(StringFormat, PrintsCharacters)
{
    const Case<char32_t> cases[] = {
        {"%-3C|", U'A', L"A  |"},
        {"%3c", U'\u00E9', L"  \u00E9"},
        {"%c", U'\U0001F600', L"\U0001F600"},
        {"%x", U'A', L"41"},
    };
    for (const auto& [text, value, expected] : cases) {
        CStringFormat format(text);
        format.doChar(value);
        EXPECT_EQ(format.getResult(), expected) << text;
    }
}

TEST(StringFormat, TakesStarsFromIntegersOfTheirOwn)
{
    // Stars use up arguments ahead of the value they belong to, width before precision: 6, 1 and
    // 2.5 make one field.
    EXPECT_EQ(formatText("%*d|%*d", 4, 7, -4, 7), "   7|7");
    EXPECT_EQ(formatText("%*.*f|%.*s", 6, 1, 2.5, 1, "abc"), "   2.5|a");
}

TEST(StringFormat, FieldsOfAnySizeFit)
{
    EXPECT_EQ(formatText("%5000d", 1)->getLength(), 5000);
    EXPECT_EQ(formatText("%#.5000x", 1)->getLength(), 5002);
    EXPECT_EQ(formatText("%5000c", 0x41)->getLength(), 5000);
    // The length is the sign, 309 digits before the point, the point and 5000 decimals.
    EXPECT_EQ(formatText("%.5000f", -std::numeric_limits<double>::max())->getLength(), 1 + 309 + 1 + 5000);
    // This width is the largest int, so it parses and fails only for want of memory; one more is
    // refused as an invalid format below.
    EXPECT_THROW(formatText("%2147483647d", 1), std::bad_alloc);
}

TEST(StringFormat, NamesWhatIsWrong)
{
    const auto expectError = [](const char* method, const char* problem, const char* format, auto... values) {
        EXPECT_EQ(descriptionOf<CInvalidArgError>([&] { formatText(format, values...); }),
                  String("An invalid argument was passed to method 'CStringFormat::") + method
                      + "' of 'unknown object': " + problem + " '" + format + "'");
    };
    for (const char* format : {"%y", "abc%", "%I32d", "%llld", "%2147483648d", "%.99999999999999999999f"})
        expectError("goToNextFormatField", "invalid format string in", format);
    // The second field is reached only once the first has its value, hence the argument.
    expectError("goToNextFormatField", "invalid format string in", "%d %)", 1);
    expectError("goToNextFormatField", "too many field flags specified in", "%-+0 #-d");

    const char* mismatch = "argument does not match the field's format specification for";
    expectError("doDouble", mismatch, "%d", 1.5);
    expectError("doInt", mismatch, "%s", 1);
    // A value left over when no field remains is reported as a mismatch.
    expectError("doInt", mismatch, "%d", 1, 2);
    expectError("doString", mismatch, "%c", "a");
    expectError("doString", "expected integer value (field width) in", "%*s", "a");
    expectError("doDouble", "expected integer value (field precision) in", "%.*f", 1.5);
}

TEST(StringFormat, GoesOnAfterAMismatchAndHasNoResultBeforeTheEnd)
{
    CStringFormat format("%s %s");
    format << "a";
    // The refused character must not use up the second field, since "b" fills it afterwards.
    EXPECT_THROW(format.doChar(U'x'), CInvalidArgError);
    EXPECT_THROW(format.getResult(), CInvalidObjectStateError);
    EXPECT_EQ((format << "b").getResult(), "a b");

    CStringFormat broken("%s %y");
    // Construction succeeds because the first field is valid; the bad one is met when "a" moves
    // the format on, and no result can follow.
    EXPECT_THROW(broken << "a", CInvalidArgError);
    EXPECT_THROW(broken.getResult(), CInvalidObjectStateError);
}

} // namespace
} // namespace orlo
