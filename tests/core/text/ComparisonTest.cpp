/*
 * Compares, matches, hashes and collates texts in each encoding against arguments given as wide
 * text, narrow text and string objects. The results must not depend on the encoding of either
 * side, because the work is done on code points. Collation is checked only by sign and has
 * separate tests for null and code page arguments.
 */
#include "tests/core/text/EveryEncoding.h"

namespace orlo {
namespace {

using Comparison = EveryEncoding;
INSTANTIATE_TEST_SUITE_P(, Comparison, EveryEncoding::encodings(), EveryEncoding::nameOf);

TEST_P(Comparison, OrdersTheRestAgainstTheText)
{
    struct Case {
        const wchar_t* string;
        const wchar_t* other;
        // The count limits both sides: abcdef and abcx agree in their first 3 characters. A count
        // of -1 means no limit, and -2 acts like 0, so nothing is compared. A start outside the
        // text, such as -1 or 7, leaves an empty rest, which equals an empty text and sorts before
        // a.
        int at, count, exact, noCase;
    };
    const Case cases[] = {
        {L"ébc", L"ébc", 0, -1, 0, 0},    {L"ab", L"abc", 0, -1, -1, -1}, {L"abc", L"ab", 0, -1, 1, 1},
        {L"", L"", 0, -1, 0, 0},          {L"ÉBC", L"ébc", 0, -1, -1, 0}, {L"Z", L"a", 0, -1, -1, 1},
        {L"abcdef", L"abcx", 0, 3, 0, 0}, {L"ab", L"abc", 0, 3, -1, -1},  {L"ab", L"ab", 0, 9, 0, 0},
        {L"a", L"b", 0, 0, 0, 0},         {L"a", L"b", 0, -2, 0, 0},      {L"éécd", L"cd", 2, -1, 0, 0},
        {L"abc", L"a", -1, -1, -1, -1},   {L"abc", L"", -1, -1, 0, 0},    {L"abc", L"", 7, -1, 0, 0},
    };
    for (const Case& c : cases) {
        const String string = text(c.string);
        EXPECT_EQ(string->compare(text(c.other), c.at, c.count), c.exact);
        inEveryTextForm(c.other, [&](const auto& other) {
            EXPECT_EQ(string->compare(other, c.at, c.count), c.exact);
            EXPECT_EQ(string->compareNoCase(other, c.at, c.count), c.noCase);
            EXPECT_EQ(string->equalsAt(other, c.at, c.count), c.exact == 0);
            EXPECT_EQ(string->equalsAtNoCase(other, c.at, c.count), c.noCase == 0);
        });
    }
}

TEST_P(Comparison, TestsPrefixesAndSuffixes)
{
    const String string = text(L"ébcd");
    inEveryTextForm(L"cd", [&](const auto& part) {
        EXPECT_TRUE(string->startsWithAt(part, 2) && string->endsWith(part));
        EXPECT_FALSE(string->startsWithAt(part) || string->startsWithAt(part, 3));
    });
    inEveryTextForm(L"ÉBCD", [&](const auto& part) {
        EXPECT_TRUE(string->startsWithAtNoCase(part) && string->endsWithNoCase(part));
        EXPECT_FALSE(string->startsWithAt(part) || string->endsWith(part));
    });
    EXPECT_TRUE(string->startsWithAt("", 4) && string->endsWith(""));
    EXPECT_FALSE(string->endsWith(L"xébcd"));
}

TEST_P(Comparison, HashesTheCodePoints)
{
    // The expected values are the same for each encoding, which keeps equal strings of different
    // encodings in the same hash bucket. The longest text makes the 32-bit sum wrap around.
    EXPECT_EQ(text(L"")->hashCode(), 0u);
    EXPECT_EQ(text(L"abc")->hashCode(), 0x1B2Fu);
    EXPECT_EQ(text(L"é, and enough to overflow")->hashCode(), 0x6D4D38C1u);
}

TEST_P(Comparison, Collates)
{
    inEveryTextForm(L"b", [&](const auto& other) {
        EXPECT_LT(text(L"a")->compareCollated(other), 0);
        EXPECT_LT(text(L"C")->compareCollated(other), 0);
        EXPECT_GT(text(L"C")->compareCollatedNoCase(other), 0);
        // The slice has no terminator behind the B, so a collation that read on to the x would not
        // report equality.
        EXPECT_EQ(text(L"Bx").substring(0, 1)->compareCollatedNoCase(other), 0);
    });
}

TEST(Collation, ReadsNarrowTextInTheCodePage)
{
    EXPECT_EQ(String(L"€")->compareCollated("\x80"), 0);
    EXPECT_EQ(String()->compareCollated(static_cast<const char*>(nullptr)), 0);
}

TEST(StringOrder, IsByCodePointAndNotByUnit)
{
    // U+1F600 starts with the unit 0xD83D, which is below 0xFF21, so comparing units would turn
    // this order round.
    EXPECT_GT(String(L"\U0001F600"), String(L"\uFF21"));
    // The value has its top bit set and would sort before a if it were compared as a signed
    // number.
    EXPECT_GT(String(U"\xFFFFFFFF"), String(L"a"));
    EXPECT_EQ(String(L"a")->compareTo(String("b").get()), -1);
    EXPECT_NE(String()->compareTo(getUTF8Encoding().get()), 0);
}

} // namespace
} // namespace orlo
