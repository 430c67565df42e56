/*
 * Checks that character indexes and byte offsets stay in step, whether a position comes from an
 * index, from single steps or from a cursor. Expected positions come from the fixture, which
 * encodes the text before the index and takes its byte length. A cursor stands before its first
 * character, so advance has to succeed before the character or its position is read.
 */
#include "core/text/CCharCursor.h"
#include "tests/core/text/EveryEncoding.h"

namespace orlo {
namespace {

using Positions = EveryEncoding;
INSTANTIATE_TEST_SUITE_P(, Positions, EveryEncoding::encodings(), EveryEncoding::nameOf);

// The letters all differ, so a wrong place shows up as a wrong character. The accented ones take
// two bytes in UTF-8, which moves offsets away from indexes: b has index 1 but offset 2.
constexpr wchar_t kFortyLetters[] = L"äbcdéfghïjklmnöpqrstüvwxÿzÄBCDÉFGHÏJKLMN";

TEST_P(Positions, FollowIndexes)
{
    const String string = text(L"héllo");
    EXPECT_EQ(string->getPosition(2), at(string, 2));
    EXPECT_EQ(string->getPosition(5), (StringPos{5, string->getByteLength()}));
    // An index behind the end is kept but gets the byte offset -1, while a negative index gives
    // npos.
    EXPECT_EQ(string->getPosition(6), (StringPos{6, -1}));
    EXPECT_EQ(string->getPosition(-1), StringPos::npos);
    EXPECT_EQ(string->movePosition(at(string, 1), 3), at(string, 4));
    EXPECT_EQ(string->movePosition(at(string, 4), -2), at(string, 2));

    EXPECT_EQ(string->charAt(1), U'é');
    for (const int outside : {-2, -1, 5, 6})
        EXPECT_EQ(string->charAtChecked(outside), U'\0');
}

TEST_P(Positions, StepToEitherEndAndStayThere)
{
    const String string = text(L"éa");
    StringPos position;
    // The loop also visits the literal's terminating zero, so a third step is made at the end; it
    // must return zero and leave the position at 2.
    for (const char32_t expected : U"éa")
        EXPECT_EQ(string->nextChar(position), expected);
    EXPECT_EQ(position, at(string, 2));

    if (string->canIterateBackward()) {
        for (const char32_t expected : U"aé")
            EXPECT_EQ(string->prevChar(position), expected);
        EXPECT_EQ(position, StringPos::begin);
    }
}

TEST_P(Positions, AreReportedByCursorsAcrossWindows)
{
    const String string = text(kFortyLetters);
    for (const int step : {1, -1}) {
        // A position lies between characters: from 3 the forward walk covers 3 to 39, and from 37
        // the backward walk covers 36 to 0, which is 37 characters each way.
        const int origin = step > 0 ? 3 : 37;
        CCharCursor cursor(string, at(string, origin),
                           step > 0 ? CCharCursor::Direction::forward : CCharCursor::Direction::backward);
        EXPECT_EQ(cursor.getLength(), 37);
        for (int index = step > 0 ? origin : origin - 1; index >= 0 && index < 40; index += step) {
            ASSERT_TRUE(cursor.advance());
            EXPECT_EQ(cursor.getChar(), kFortyLetters[index]);
            EXPECT_EQ(cursor.getPosition(), at(string, index));
        }
        EXPECT_FALSE(cursor.advance());
        EXPECT_EQ(cursor.getPosition(), StringPos::npos);
    }
}

TEST_P(Positions, CanBeSoughtInsideAndOutsideTheWindow)
{
    const String string = text(kFortyLetters);
    CCharCursor cursor(string);
    // The order jumps near and far in both directions, so what the cursor has already decoded is
    // sometimes useful and sometimes stale.
    for (const int index : {0, 15, 4, 16, 39, 2}) {
        cursor.seek(at(string, index));
        ASSERT_TRUE(cursor.advance());
        EXPECT_EQ(cursor.getChar(), kFortyLetters[index]);
        EXPECT_EQ(cursor.getPosition(), at(string, index));
    }
}

TEST(CharCursor, MeasuresAndEncodesItsWalk)
{
    const String string = U"xé\xD800z";
    CCharCursor cursor(string, string->getPosition(1));
    int byteLength = 0;
    int length = 0;
    // The lone surrogate has no form in UTF-16, so measuring fails there. In UTF-8 the rest takes
    // 2 + 3 + 1 = 6 bytes. Measuring does not use up the walk, since the same cursor encodes it
    // afterwards.
    EXPECT_FALSE(cursor.measure(*getUTF16Encoding(), byteLength, length));
    EXPECT_TRUE(cursor.measure(*getUTF8Encoding(), byteLength, length));
    EXPECT_EQ(std::pair(byteLength, length), std::pair(6, 3));

    char buffer[] = "....";
    // The surrogate is left out, so two bytes go in from offset 1 and the end is 3.
    EXPECT_EQ(cursor.encodeTo(*getCPEncoding(), buffer, 4, 1), 3);
    EXPECT_STREQ(buffer, ".\xE9z.");
}

} // namespace
} // namespace orlo
