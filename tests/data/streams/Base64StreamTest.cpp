/*
 * Tests a pair of streams that encode bytes to Base64 and decode them again, using streams in
 * memory as source and target. The encoder holds its bytes until it is flushed, closed or
 * destroyed, then writes text that ends in a zero; the decoder stops at such a zero. Both work
 * without padding.
 */
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CStreamClosedError.h"
#include "data/streams/CBase64InStream.h"
#include "data/streams/CBase64OutStream.h"
#include "tests/support/StreamBytes.h"

#include <limits>

#include <gtest/gtest.h>

namespace orlo {
namespace {

using namespace std::string_literals;

std::string encoded(const std::string& bytes)
{
    const P<CMemoryIOStream> target = streamOf("");
    CBase64OutStream stream(target);
    writeBytes(stream, bytes);
    stream.flush();
    return contentOf(*target);
}

std::string decoded(const std::string& text)
{
    CBase64InStream stream(streamOf(text));
    // Decoding never yields more bytes than there are characters, so the length of the text is
    // room enough.
    return readBytes(stream, static_cast<int>(text.size()));
}

TEST(Base64Stream, CarriesTheVectorsOfRFC4648WithoutPadding)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\0"s, "+/8A"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encoded(bytes), text + '\0');
        EXPECT_EQ(decoded(text), bytes);
        EXPECT_EQ(decoded(text + "\0Zm9v"s), bytes);
    }
}

TEST(Base64Stream, NeitherSkipsNorRefusesStrayCharacters)
{
    // The result is what comes of counting a stray character as 0x80 in its group of four: T and Q
    // give 0x4D0000, and the two strays add 0x2000 and 0x80.
    EXPECT_EQ(decoded("TQ=="), "\x4D\x20\x80");
    EXPECT_EQ(decoded("TQ\xFF\n"), "\x4D\x20\x80");
    // A single character left over carries six bits, too few for a byte, and yields nothing.
    EXPECT_EQ(decoded("Zm9vY"), "foo");
}

TEST(Base64Stream, CarriesMoreThanItsBuffersHoldAtFirst)
{
    std::string bytes(2'200'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i % 251);
    EXPECT_TRUE(decoded(encoded(bytes)) == bytes);
}

TEST(Base64Stream, CountsWhatItDeliversAndEndsWithoutThrowing)
{
    const P<CMemoryIOStream> source = streamOf("Zm9vYmFy");
    CBase64InStream stream(source, createMemoryManager());
    char buffer[10] = {};
    EXPECT_THROW(stream.read(buffer, -1), CInvalidArgError);
    EXPECT_EQ(source->getPosition(), 0U);

    // Positions count decoded bytes: three skipped and three read make 6, although ten were asked
    // for.
    EXPECT_EQ(stream.skip(3), 3);
    EXPECT_FALSE(stream.isEndOfStream());
    EXPECT_EQ(stream.readFully(buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "bar");
    EXPECT_EQ(stream.skipFully(1), 0);
    EXPECT_TRUE(stream.isEndOfStream());
    EXPECT_EQ(stream.getPosition(), 6U);
    EXPECT_EQ(stream.getSize(), std::numeric_limits<std::uint64_t>::max());
}

TEST(Base64Stream, ReadsOnWhenTheSourceHasGrown)
{
    const P<CMemoryIOStream> source = streamOf("Zm9v");
    CBase64InStream stream(source);
    EXPECT_EQ(readBytes(stream, 2), "fo");
    // The decoder still holds the "o" of the first group, which must come before the new bytes.
    source->getMemoryBlock()->append("YmFy", 4);
    EXPECT_EQ(readBytes(stream, 10), "obar");
}

TEST(Base64Stream, WritesTheWholeTextAgainOnlyAfterNewBytes)
{
    const P<CMemoryIOStream> target = streamOf("");
    {
        CBase64OutStream stream(target);
        writeBytes(stream, "M");
        EXPECT_EQ(stream.getSize(), 0U);
        stream.flush();
        writeBytes(stream, "");
        EXPECT_THROW(stream.write("x", -1), CInvalidArgError);
        stream.flush();
        EXPECT_EQ(contentOf(*target), "TQ\0"s);
        // The destructor writes these, and encodes "Man" from its start, after the text already
        // flushed.
        writeBytes(stream, "an");
    }
    EXPECT_EQ(contentOf(*target), "TQ\0TWFu\0"s);
}

TEST(Base64Stream, ClosingLosesNoBytesAndDestructionThenThrowsNothing)
{
    // Closing a stream that was given no bytes writes nothing, not even the zero that a flush
    // would write.
    const std::pair<std::string, std::string> cases[] = {{"Man", "TWFu\0"s}, {"", ""}};
    for (const auto& [bytes, text] : cases) {
        const P<CMemoryIOStream> target = streamOf("");
        {
            CBase64OutStream stream(target);
            writeBytes(stream, bytes);
            stream.close();
            EXPECT_THROW(stream.flush(), CStreamClosedError);
        }
        EXPECT_EQ(contentOf(*target), text);
    }
}

} // namespace
} // namespace orlo
