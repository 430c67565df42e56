/*
 * Checks a stream that lets a caller look ahead without consuming. Two positions are in play: the
 * reader's, and a peek position that runs ahead of it and falls back to it when the reader acts.
 * The fixture gives each test a fresh stream over the same eight letters, so offsets can be
 * counted from "a" as 0.
 */
#include "core/errors/CEndOfStreamError.h"
#include "core/memory/CMemoryBlock.h"
#include "data/streams/CPeekableInStream.h"
#include "tests/support/StreamBytes.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

class PeekableStream : public testing::Test {
protected:
    std::string peek(int count) const
    {
        std::string bytes(static_cast<std::size_t>(count), '\0');
        // Trims to the count actually delivered, so a short peek near the end shows as a shorter
        // string.
        bytes.resize(static_cast<std::size_t>(stream->peek(bytes.data(), count)));
        return bytes;
    }

    std::int64_t find(std::string_view pattern, int limit) const
    {
        return stream->find(*newObject<CMemoryBlock>(static_cast<int>(pattern.size()), pattern.data()), limit);
    }

    const P<CPeekableInStream> stream = newObject<CPeekableInStream>(streamOf("abcdefgh"));
};

TEST_F(PeekableStream, PeeksOnwardsUntilTheReaderActs)
{
    EXPECT_EQ(peek(2), "ab");
    EXPECT_EQ(peek(2), "cd");
    EXPECT_EQ(stream->getPeekPosition(), 4U);
    // Reading moves the reader to 1 and discards the peek position of 4, which is why the next
    // peek starts at "b".
    EXPECT_EQ(readBytes(*stream, 1), "a");
    EXPECT_EQ(stream->getPosition(), 1U);
    EXPECT_EQ(peek(1), "b");
    EXPECT_EQ(stream->skip(4), 4);
    EXPECT_EQ(peek(9), "fgh");
    // The last peek has already drawn everything from the source, but the end is judged by the
    // reader, who still has three bytes to come.
    EXPECT_FALSE(stream->isEndOfStream());
    EXPECT_EQ(readBytes(*stream, 9), "fgh");
    EXPECT_TRUE(stream->isEndOfStream());
}

TEST_F(PeekableStream, DropsWhatWasPeekedOnRequest)
{
    peek(4);
    stream->resetPeek();
    // Resetting rewinds the peek position but not the extent of what was peeked: all four bytes
    // are still skipped. Four remain, one too few for the skip of five below.
    stream->skipPeeked();
    EXPECT_EQ(peek(1), "e");
    EXPECT_THROW(stream->skipFully(5), CEndOfStreamError);
}

TEST_F(PeekableStream, FindsWithinItsLimitAndConsumesNothing)
{
    // The limit counts searched bytes, and the match must lie wholly inside. "de" occupies offsets
    // 3 and 4, so four bytes do not suffice and five do.
    EXPECT_EQ(find("de", 4), -1);
    EXPECT_EQ(find("de", 5), 3);
    peek(2);
    // Offsets count from the peek position: after peeking two bytes, the match at 3 is reported as
    // 1.
    EXPECT_EQ(find("de", 99), 1);
    EXPECT_EQ(readBytes(*stream, 8), "abcdefgh");
}

} // namespace
} // namespace orlo
