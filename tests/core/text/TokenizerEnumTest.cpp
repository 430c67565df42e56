/*
 * Splits text with the tokenizers and writes the pieces as one string, so that empty, null and
 * missing pieces can be told apart. An empty piece comes back as null, which is also what next
 * gives past the end; hasNext is what separates the two.
 */
#include "core/text/CStringLineTokenizerEnum.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

/// The remaining pieces, each in brackets; a null one as "~".
String piecesOf(CStringTokenizerEnum tokenizer)
{
    String pieces;
    while (tokenizer.hasNext()) {
        const String piece = tokenizer.next();
        pieces += piece->isNull() ? String("~") : "[" + piece + "]";
    }
    EXPECT_TRUE(tokenizer.next()->isNull());
    return pieces;
}

TEST(TokenizerEnum, SplitsAtTheSeparator)
{
    // A separator at the end opens no further piece, so ",a," gives two. A zero character ends the
    // text.
    const std::pair<String, String> cases[] = {
        {"a,bc", "[a][bc]"},
        {"a,,b", "[a]~[b]"},
        {",a,", "~[a]"},
        {",", "~"},
        {"", ""},
        {null, ""},
        {String::fromLatin1("a\0,b", 4), "[a]"},
        {String(L"a,b,c").substring(0, 3), "[a][b]"},
        {String::fromUTF8("\xF0\x9F\x98\x80,b"), L"[\U0001F600][b]"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(piecesOf(CStringTokenizerEnum(text, L',')), expected);
}

TEST(TokenizerEnum, SplitsLinesAndDropsCarriageReturns)
{
    EXPECT_EQ(piecesOf(CStringLineTokenizerEnum("a\r\n\r\nb\rc\n")), "[a]~[bc]");
}

TEST(TokenizerEnum, CountsLinesWithoutMovingAndStartsOver)
{
    CStringLineTokenizerEnum lines("a\n\nb\n");
    lines.next();
    EXPECT_EQ(lines.count(), 3);
    // The helper takes its tokenizer by value, so it goes on after "a" in a copy, while count
    // covered all three lines.
    EXPECT_EQ(piecesOf(lines), "~[b]");
    lines.reset();
    EXPECT_EQ(lines.next(), "a");
    EXPECT_EQ(CStringLineTokenizerEnum("").count(), 0);
}

} // namespace
} // namespace orlo
