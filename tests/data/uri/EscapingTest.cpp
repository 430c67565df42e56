/*
 * Tests the percent-encoding of URI parts and its reversal. Escaping works on characters and is
 * told which extra ones a part may keep; unescaping has to cope with malformed sequences and with
 * bytes that are not UTF-8. Null, empty and very long texts go through the same functions.
 */
#include "data/uri/CURI.h"
#include "tests/data/uri/URIParts.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(Escaping, KeepsTheUnreservedCharactersAndThoseOfThePart)
{
    EXPECT_EQ(CURI::escape(L"azAZ09-_.!~*'()é€", L""), L"azAZ09-_.!~*'()é€");
    // These are the direct neighbours of the allowed ranges, such as "@" before "A" and "[" after
    // "Z", where a comparison that is off by one would show.
    EXPECT_EQ(CURI::escape("@[`{/: %\n\x7f", L""), "%40%5B%60%7B%2F%3A%20%25%0A%7F");
    // The three sets widen step by step: user info escapes "/", "?" and "@", a path keeps "/" and
    // "@", and a query keeps "?" too. "#" is escaped in all three, as it would start the fragment.
    EXPECT_EQ(CURI::escape(";:,/?@&=+$#", CURI::kUserInfoCharacters), ";:,%2F%3F%40&=+$%23");
    EXPECT_EQ(CURI::escape(";:,/?@&=+$#", CURI::kPathCharacters), ";:,/%3F@&=+$%23");
    EXPECT_EQ(CURI::escape(";:,/?@&=+$#", CURI::kQueryCharacters), ";:,/?@&=+$%23");
    EXPECT_EQ(CURI::escape(String::fromLatin1("a\0b", 3), L"/"), "a%00b");
}

TEST(Escaping, DecodesUTF8WhereItCanAndLatin1WhereItCannot)
{
    // Malformed sequences stay as they are, and a decoded "%" does not start a new one: "%2541"
    // ends as "%41". Where bytes form no valid UTF-8, each stands for one Latin-1 character: C3
    // before "(" becomes "Ã".
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"%41%62", L"Ab"}, {"%4", L"%4"},        {"%zz%", L"%zz%"},   {"%%41", L"%A"},
        {"%2541", L"%41"}, {"%c3%a9%41", L"éA"}, {"%E2%82%AC", L"€"}, {"%F0%9F%8E%B5", L"🎵"},
        {"%E9", L"é"},     {"%C3%28", L"Ã("},    {"%E2%A9x", L"â©x"}, {"%A9%A9", L"©©"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CURI::unescape(text), expected) << text;

    // The second argument is the lowest code point to decode. The space and "A" lie below 128 and
    // stay escaped, while é (233) is decoded.
    EXPECT_EQ(CURI::unescape("a%20%C3%A9%41", 128), L"a%20é%41");
    EXPECT_EQ(CURI::unescape("a%00b")->getLength(), 3);
}

TEST(Escaping, ReadsOneEscapeSequenceAtAPosition)
{
    const String text = "x%E2%82%AC%41";
    int consumed = -1;
    EXPECT_EQ(CURI::decodeEscapedByte(text, text->getPosition(1)), 0xE2);
    EXPECT_EQ(CURI::decodeEscape(text, text->getPosition(1), consumed), 0x20AC);
    // The euro sign takes three sequences of three characters each, so nine are consumed and "%41"
    // is left for the next call.
    EXPECT_EQ(consumed, 9);
    EXPECT_EQ(CURI::decodeEscapedByte(text, StringPos::begin), -1);
    EXPECT_EQ(CURI::decodeEscape(text, StringPos::begin, consumed), -1);
    // A failure overwrites the 9 from before, so a caller never advances by a stale count.
    EXPECT_EQ(consumed, 0);
}

TEST(Escaping, WritesCharactersBeyondASCIIAsUTF8)
{
    // The space and the existing "%20" are left alone, which makes it possible to apply this to
    // text that is already escaped.
    EXPECT_EQ(CURI::escapeNonASCII(L"é €%20"), "%C3%A9 %E2%82%AC%20");
    EXPECT_EQ(CURI::encodeCodePointUTF8('#'), "%23");
    EXPECT_EQ(CURI::encodeCodePointUTF8(0x10FFFF), "%F4%8F%BF%BF");
    // One above the largest Unicode code point, this yields an empty string.
    EXPECT_EQ(shown(CURI::encodeCodePointUTF8(0x110000)), "");
}

TEST(Escaping, KeepsNullApartFromEmpty)
{
    for (const String& text : {String(null), String()}) {
        EXPECT_EQ(shown(CURI::escape(text, L"")), shown(text));
        EXPECT_EQ(shown(CURI::unescape(text)), shown(text));
        EXPECT_EQ(shown(CURI::escapeNonASCII(text)), shown(text));
    }
}

// Were the work quadratic, this would run into the test's time limit.
TEST(Escaping, TakesALongTextInItsStride)
{
    // Each repetition cancels itself: ".." removes the "é x" before it. The text grows to 450,000
    // characters, yet its normalized path is empty.
    std::string bytes;
    for (int i = 0; i < 50'000; ++i)
        bytes += "é x/./../";
    const String text = String::fromUTF8(bytes.c_str());

    // The inner call escapes the spaces, the middle one every é, and the outer one must restore
    // both exactly.
    String path = CURI::unescape(CURI::escapeNonASCII(CURI::escape(text, L"/")));
    EXPECT_TRUE(path == text);
    CURI::normalizePath(path);
    EXPECT_TRUE(path->isEmpty());
}

} // namespace
} // namespace orlo
