/*
 * Checks the encodings below the level of strings: their identity, the bytes they write, and how
 * they step over malformed input. Tables of cases run the same calls against several encodings
 * through their accessor functions. Decoding is checked once through text views and cursors, which
 * skip malformed units, and once by direct calls with byte offsets, where strict operations return
 * -1 and lenient ones go on to the next character.
 */
#include "core/errors/CMethodNotImplementedError.h"
#include "core/object/Cast.h"
#include "core/text/CCharCursor.h"
#include "core/text/encodings/CharEncodings.h"
#include "tests/core/text/EveryEncoding.h"

#include <algorithm>

namespace orlo {
namespace {

using namespace std::string_literals;

TEST(CharEncoding, DescribesItself)
{
    const std::tuple<EncodingAccessor, const char*, const char*, int> cases[] = {
        {getUTF16Encoding, "UF16", "UTF-16", 4},   {getUTF32Encoding, "UF32", "UTF-32", 4},
        {getUTF8Encoding, "UTF8", "UTF-8", 4},     {getCPEncoding, "CDPG", "CodePage", 1},
        {getLatin1Encoding, "LAT1", "Latin-1", 1},
    };
    for (const auto& [get, letters, name, maxSize] : cases) {
        const std::uint32_t id = get()->getId();
        // The id holds its four letters in memory order, so the first letter is the lowest byte on
        // a little-endian machine.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&id), sizeof id), letters);
        EXPECT_STREQ(get()->getName(), name);
        EXPECT_EQ(get()->getMaxCharSize(), maxSize);
    }
}

TEST(CharEncoding, IsTheOneInstanceOfAClassThatACallerCanName)
{
    EXPECT_NE(cast<CUTF16CharEncoding>(getUTF16Encoding()), nullptr);
    EXPECT_NE(cast<CUTF32CharEncoding>(getUTF32Encoding()), nullptr);
    EXPECT_NE(cast<CUTF8CharEncoding>(getUTF8Encoding()), nullptr);
    EXPECT_NE(cast<CCPCharEncoding>(getCPEncoding()), nullptr);
    EXPECT_NE(cast<CLatin1CharEncoding>(getLatin1Encoding()), nullptr);
    EXPECT_EQ(cast<CUTF8CharEncoding>(getLatin1Encoding()), nullptr);
}

TEST(CharEncoding, WritesWholeCharactersOrNothing)
{
    // An empty string marks a character that the encoding cannot write. UTF-8 takes the lone
    // surrogate 0xD800 but UTF-16 refuses 0xDFFF, and Latin-1 writes a question mark, which counts
    // as success.
    const std::tuple<EncodingAccessor, char32_t, std::string> cases[] = {
        {getUTF8Encoding, 0x7F, "\x7F"},
        {getUTF8Encoding, 0x80, "\xC2\x80"},
        {getUTF8Encoding, 0x7FF, "\xDF\xBF"},
        {getUTF8Encoding, 0x800, "\xE0\xA0\x80"},
        {getUTF8Encoding, 0xD800, "\xED\xA0\x80"},
        {getUTF8Encoding, 0x10000, "\xF0\x90\x80\x80"},
        {getUTF8Encoding, 0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {getUTF8Encoding, 0x110000, ""},
        {getUTF16Encoding, 0xFFFF, "\xFF\xFF"},
        {getUTF16Encoding, 0x10FFFF, "\xFF\xDB\xFF\xDF"},
        {getUTF16Encoding, 0xDFFF, ""},
        {getUTF16Encoding, 0x110000, ""},
        {getUTF32Encoding, 0xFFFFFFFF, "\xFF\xFF\xFF\xFF"},
        {getLatin1Encoding, 0x20AC, "?"},
        {getCPEncoding, 0xE9, "\xE9"},
        {getCPEncoding, 0x20AC, ""},
        {getCPEncoding, 0x80, ""}, // The byte 0x80 would read back as the euro sign.
    };
    for (const auto& [get, character, bytes] : cases) {
        SCOPED_TRACE(get()->getName() + " "s + std::to_string(character));
        const auto size = static_cast<int>(bytes.size());
        std::string buffer(8, '.');
        EXPECT_EQ(get()->getEncodedSize(character), size);
        // The limit counts from the start of the buffer, not from the offset 1. For 0x80 in UTF-8
        // the size is 2: a limit of 2 leaves one byte, so nothing is written and the offset comes
        // back unchanged; a limit of 3 returns 3.
        EXPECT_EQ(get()->encodeChar(character, buffer.data(), size, 1), 1);
        EXPECT_EQ(buffer, "........");
        EXPECT_EQ(get()->encodeChar(character, buffer.data(), size + 1, 1), size + 1);
        EXPECT_EQ(buffer.substr(1, bytes.size() + 1), bytes + '.');
    }
}

TEST(CharEncoding, SkipsMalformedUnitsInBothDirections)
{
    // Overlong forms are not all malformed here: C1 81 reads as A and E0 81 82 as B, while C0 80
    // is skipped. Texts with zero bytes need the s suffix, since a plain literal would end at the
    // first zero.
    const std::tuple<EncodingAccessor, std::string, std::u32string> cases[] = {
        {getUTF8Encoding, "\x80x\xC3\xA9\xA9", U"xé"},
        {getUTF8Encoding, "\xC0\x80x", U"x"},
        {getUTF8Encoding, "\xC1\x81\xE0\x81\x82", U"AB"},
        {getUTF8Encoding, "\xED\xA0\x80", U"\xD800"},
        {getUTF8Encoding, "\xF4\x90\x80\x80\xF8\x88\x80\x80\x80\xFF", U""},
        {getUTF8Encoding, "\xE2\x82x\xF0\x9F\x98", U"x"},
        {getUTF16Encoding, "A\0\0\xDCZ\0"s, U"AZ"},
        {getUTF16Encoding, "\x3D\xD8\x3D\xD8\0\xDE\0\xDE\x3D\xD8"s, U"\U0001F600"},
        {getUTF16Encoding, "A\0Z"s, U"A"},
        {getUTF32Encoding, "\0\xD8\0\0Z"s, U"\xD800"},
        {getCPEncoding, "a\x80\xE9", U"a€é"},
    };
    for (const auto& [get, bytes, expected] : cases) {
        // The copy has no terminator, so decoding must stop by the length alone. The -1 given to
        // the view asks it to count the characters itself.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        const TextView text(exact.data(), static_cast<int>(exact.size()), -1, *get());
        std::u32string forward;
        std::u32string backward;
        for (const char32_t character : CCharCursor(text))
            forward += character;
        // The code page passes here although its decodePrevChar throws, so a backward cursor
        // cannot rely on that call.
        for (const char32_t character : CCharCursor(text, StringPos::npos, CCharCursor::Direction::backward))
            backward.insert(0, 1, character);
        EXPECT_EQ(text.length, static_cast<int>(expected.size()));
        EXPECT_EQ(forward, expected);
        EXPECT_EQ(backward, expected);
    }
}

TEST(CharEncoding, StrictOperationsFailWhereLenientOnesMoveOn)
{
    const ICharEncoding& utf16 = *getUTF16Encoding();
    const char16_t units[] = {u'A', 0xDC00, u'B', 0xD800};
    char32_t character = 0;
    // The units lie at byte offsets 0, 2, 4 and 6, and those at 2 and 6 are unpaired surrogates.
    // Offsets and lengths are in bytes throughout.
    EXPECT_EQ(utf16.decodeCharAt(character, units, 8, 2), -1);
    EXPECT_EQ(utf16.getCharSizeAt(units, 8, 2), -1);
    EXPECT_EQ(utf16.findCharStart(units, 8, 2), 4);
    EXPECT_EQ(utf16.decodeNextChar(character, units, 8, 2), 6);
    EXPECT_EQ(character, U'B');
    EXPECT_EQ(utf16.decodeCharBefore(character, units, 8, 4), -1);
    EXPECT_EQ(utf16.decodeCharBefore(character, units, 8, 6), 4);
    EXPECT_EQ(utf16.decodePrevChar(character, units, 8, 8), 4);
    // This call moves without validating: from 8 it stops at the unpaired high surrogate at 6, and
    // from 4 it passes the low surrogate at 2 and lands on 0.
    EXPECT_EQ(utf16.getPrevCharOffset(units, 8, 8), 6);
    EXPECT_EQ(utf16.getPrevCharOffset(units, 8, 4), 0);
    // An index lies directly behind the character before it, so index 1 is offset 2, where the
    // skipped unit stands. Only two characters exist, hence -1 for index 3.
    EXPECT_EQ(utf16.getOffsetOfIndex(units, 8, 1), 2);
    EXPECT_EQ(utf16.getOffsetOfIndex(units, 8, 2), 6);
    EXPECT_EQ(utf16.getOffsetOfIndex(units, 8, 3), -1);

    const char bytes[] = "a\xE2\x82\xAC";
    EXPECT_EQ(decodeUTF8Char(character, bytes, 3, 1), -1);
    EXPECT_EQ(decodeUTF8Char(character, bytes, 4, 1), 4);
    EXPECT_EQ(getUTF8Encoding()->getPrevCharOffset(bytes, 4, 3), 1);
    // Seen from offset 3, the bytes E2 82 are an incomplete sequence, so decoding passes over them
    // to the a at 0, whereas getPrevCharOffset stops at the lead byte at 1.
    EXPECT_EQ(getUTF8Encoding()->decodePrevChar(character, bytes, 4, 3), 0);
}

TEST(CharEncoding, GivesSkippedUnitsToTheFollowingCharacter)
{
    char32_t characters[4];
    int offsets[4];
    int count = 0;
    EXPECT_EQ(getUTF8Encoding()->decodeChars(characters, 4, count, "\x80xy", 3, 0, offsets), 3);
    ASSERT_EQ(count, 2);
    // The x stands at byte 1, but its offset is 0 because the stray byte before it is counted as
    // part of it.
    EXPECT_EQ(offsets[0], 0);
    EXPECT_EQ(offsets[1], 2);
}

TEST(CharEncoding, TheCodePageDoesNotDecodeBackward)
{
    char32_t character = 0;
    StringPos position{1, 1};
    EXPECT_THROW(getCPEncoding()->decodePrevChar(character, "a", 1, 1), CMethodNotImplementedError);
    // Callers that walk backward with prevChar have to ask canIterateBackward first.
    EXPECT_THROW(String("a")->prevChar(position), CMethodNotImplementedError);
}

} // namespace
} // namespace orlo
