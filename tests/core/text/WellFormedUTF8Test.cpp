#include "core/text/UTF8Bytes.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

using namespace std::string_view_literals;

// The bounds of each row of the Unicode standard's table of well-formed byte sequences, and what lies just outside.
TEST(WellFormedUTF8, HoldsEachRowOfTheStandardsTable)
{
    for (const std::string_view bytes :
         {""sv, "\0"sv, "\x7F"sv, "\xC2\x80"sv, "\xDF\xBF"sv, "\xE0\xA0\x80"sv, "\xE0\xBF\xBF"sv, "\xE1\x80\x80"sv,
          "\xEC\xBF\xBF"sv, "\xED\x80\x80"sv, "\xED\x9F\xBF"sv, "\xEE\x80\x80"sv, "\xEF\xBF\xBF"sv,
          "\xF0\x90\x80\x80"sv, "\xF0\xBF\xBF\xBF"sv, "\xF1\x80\x80\x80"sv, "\xF3\xBF\xBF\xBF"sv, "\xF4\x80\x80\x80"sv,
          "\xF4\x8F\xBF\xBF"sv})
        EXPECT_TRUE(isWellFormedUTF8(bytes)) << testing::PrintToString(bytes);
}

// A continuation byte alone, overlong forms, a high and a low surrogate, the CESU-8 pair of U+1F4A9, what lies beyond
// U+10FFFF, and characters cut short.
TEST(WellFormedUTF8, RefusesOverlongFormsSurrogatesAndWhatIsCutShort)
{
    for (const std::string_view bytes :
         {"\x80"sv, "\xC0\x80"sv, "\xC1\xBF"sv, "\xE0\x80\x80"sv, "\xE0\x9F\xBF"sv, "\xF0\x80\x80\x80"sv,
          "\xF0\x8F\xBF\xBF"sv, "\xED\xA0\x80"sv, "\xED\xBF\xBF"sv, "\xED\xA0\xBD\xED\xB2\xA9"sv, "\xF4\x90\x80\x80"sv,
          "\xF5\x80\x80\x80"sv, "\xFF"sv, "a\xC3"sv, "a\xE2\x82"sv})
        EXPECT_FALSE(isWellFormedUTF8(bytes)) << testing::PrintToString(bytes);
}

} // namespace
} // namespace orlo
