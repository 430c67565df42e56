/*
 * Covers the two streams between strings and bytes: one reads the bytes of a text, the other
 * gathers written bytes into a string. The input side keeps its own copy and obeys closing, while
 * the output side still accepts bytes afterwards.
 */
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CStreamClosedError.h"
#include "data/streams/CStringInStream.h"
#include "data/streams/CStringOutStream.h"
#include "tests/support/StreamBytes.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

using namespace std::string_literals;

TEST(StringStream, ReadsTheBytesOfATextWithoutItsTerminator)
{
    char text[] = "abc";
    CStringInStream narrow(text);
    // Changes the caller's array after construction; reading "abc" below shows that the stream
    // does not look at it any more.
    text[0] = 'X';
    EXPECT_EQ(narrow.getSize(), 3U);
    EXPECT_EQ(readBytes(narrow, 10), "abc");
    narrow.close();
    EXPECT_THROW(narrow.skip(1), CStreamClosedError);

    CStringInStream wide(L"a€");
    // Wide text is read as two bytes per character, low byte first: U+20AC gives AC 20. The s
    // suffix keeps the zero byte in the expected string.
    EXPECT_EQ(readBytes(wide, 10), "a\0\xAC\x20"s);
    EXPECT_TRUE(CStringInStream(static_cast<const char*>(nullptr)).isEndOfStream());
}

TEST(StringStream, CollectsBytesBeyondItsCapacityAndEvenWhenClosed)
{
    CStringOutStream stream(3);
    // With nothing written, the result is an empty string and not a null one.
    EXPECT_FALSE(stream.getString()->isNull());
    writeBytes(stream, "hi");
    EXPECT_EQ(stream.getSize(), 2U);
    EXPECT_EQ(stream.getString(), "hi");

    stream.close();
    EXPECT_TRUE(stream.isClosed());
    // Brings the text to eight bytes, well over the initial capacity of 3, and does so after the
    // close.
    writeBytes(stream, " there");
    EXPECT_EQ(stream.getString(), "hi there");
}

TEST(StringStream, RefusesNegativeSizes)
{
    EXPECT_THROW(CStringOutStream(-1), CInvalidArgError);
    CStringOutStream stream;
    EXPECT_THROW(stream.write("x", -1), CInvalidArgError);
    EXPECT_EQ(stream.getSize(), 0U);
}

} // namespace
} // namespace orlo
