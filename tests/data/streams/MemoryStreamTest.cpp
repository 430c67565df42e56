/*
 * Exercises a byte stream over a growable memory block from writing to closing. Reads, writes,
 * skips and seeks all move the same position, so most tests are sequences in which each
 * expectation depends on the calls before it. Helpers turn strings into streams and back, which
 * keeps expected contents readable. The later tests look at what outlives or is shared with a
 * stream: a marker, its memory block, its URI, and its state after closing. The last one writes
 * from several threads at once.
 */
#include "core/errors/CCastError.h"
#include "core/errors/CEndOfStreamError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CStreamClosedError.h"
#include "core/memory/CMemoryBlock.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/uri/CURI.h"
#include "tests/support/StreamBytes.h"
#include "tests/support/Text.h"

#include <limits>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(MemoryStream, OverwritesInPlaceAndGrowsAtTheEnd)
{
    CMemoryIOStream stream;
    EXPECT_TRUE(stream.isEndOfStream());
    // At the end, a plain read yields nothing instead of throwing; only the "fully" variants treat
    // missing bytes as an error.
    EXPECT_EQ(readBytes(stream, 4), "");

    EXPECT_EQ(writeBytes(stream, "abc"), 3);
    stream.seek(1);
    writeBytes(stream, "X");
    EXPECT_EQ(contentOf(stream), "aXc");
    // The position is 2 here, so Y replaces "c" and Z extends the stream by one byte: a single
    // write may do both.
    writeBytes(stream, "YZ");
    EXPECT_EQ(contentOf(stream), "aXYZ");
    EXPECT_EQ(stream.getSize(), 4U);
    EXPECT_EQ(stream.getPosition(), 4U);
}

TEST(MemoryStream, ReadsAndSkipsWhatIsLeft)
{
    const auto stream = streamOf("abcdef");
    EXPECT_EQ(stream->skipFully(2), 2);
    EXPECT_EQ(readBytes(*stream, 10), "cdef");
    EXPECT_TRUE(stream->isEndOfStream());
    stream->seek(1);
    // Five bytes remain after position 1. Adding the largest int to the position would overflow an
    // int, so the count has to be cut to what is left first.
    EXPECT_EQ(stream->skip(std::numeric_limits<int>::max()), 5);
}

TEST(MemoryStream, AFullReadPastTheEndTakesTheRestAndThrows)
{
    const auto stream = streamOf("abcd");
    // The zeros behind the four bytes that arrive serve as the terminator EXPECT_STREQ needs.
    char buffer[10] = {};
    EXPECT_THROW(stream->readFully(buffer, sizeof buffer), CEndOfStreamError);
    EXPECT_STREQ(buffer, "abcd");
    stream->seek(1);
    // Only three bytes follow position 1. The failed skip still consumes them, just as the failed
    // read above delivers what there was.
    EXPECT_THROW(stream->skipFully(4), CEndOfStreamError);
    EXPECT_TRUE(stream->isEndOfStream());
}

TEST(MemoryStream, SeeksFromTheStartTheEndAndThePosition)
{
    const auto stream = streamOf("abcde");
    stream->seekFromEnd(-2);
    EXPECT_EQ(stream->getPosition(), 3U);
    stream->seekRelative(-3);
    EXPECT_EQ(stream->getPosition(), 0U);
    // The position just behind the last byte is valid, although nothing can be read there.
    stream->seek(5);
    EXPECT_TRUE(stream->isEndOfStream());
}

TEST(MemoryStream, ABadArgumentChangesNothing)
{
    const auto stream = streamOf("abcde");
    // Every call up to the final read must fail and leave the position at 2, which the closing
    // "cde" confirms.
    stream->seek(2);
    char byte = 0;
    EXPECT_THROW(stream->read(&byte, -1), CInvalidArgError);
    EXPECT_THROW(stream->skip(-1), CInvalidArgError);
    EXPECT_THROW(stream->write(&byte, -1), CInvalidArgError);
    // The size must be refused before any copying, since the source is one byte long. Position 2
    // plus this count also exceeds the range of int.
    EXPECT_THROW(stream->write(&byte, std::numeric_limits<int>::max()), std::bad_alloc);
    // Six is one past the allowed end. 1 << 32 would become 0 if it were cut to 32 bits before the
    // range check, and so would pass as valid.
    for (const std::int64_t position : {-1LL, 6LL, 1LL << 32})
        EXPECT_THROW(stream->seek(position), CInvalidArgError) << position;
    EXPECT_THROW(stream->seekFromEnd(1), CInvalidArgError);
    EXPECT_THROW(stream->seekRelative(-3), CInvalidArgError);
    // Position 2 plus this offset does not fit into 64 bits, so the check must not rely on the
    // plain sum.
    EXPECT_THROW(stream->seekRelative(std::numeric_limits<std::int64_t>::max()), CInvalidArgError);
    // This marker has the right interface but is not of the memory stream's own marker type, so it
    // is rejected by the cast.
    EXPECT_THROW(stream->reset(TStreamMarker<IInStream>(0)), CCastError);
    EXPECT_EQ(readBytes(*stream, 10), "cde");
}

TEST(MemoryStream, AMarkerServesAnyMemoryStreamAndOutlivesItsOwn)
{
    auto stream = streamOf("abcdef");
    stream->skip(2);
    const P<IStreamMarker> marker = stream->createMarker();
    stream->skip(3);
    EXPECT_EQ(castOrThrow<CMemoryIOStream::IMarker>(marker)->getPosition(), 2U);
    stream->reset(*marker);
    EXPECT_EQ(readBytes(*stream, 3), "cde");

    // Assigning drops this test's hold on the first stream. The marker carries just a position, so
    // 2 applies to the new text as well and leaves only "2" to read.
    stream = streamOf("012");
    stream->reset(*marker);
    EXPECT_EQ(readBytes(*stream, 3), "2");
}

TEST(MemoryStream, OnceClosedOnlyAnswersQuestionsAndClears)
{
    const auto stream = streamOf("abc");
    // Created before closing, because a closed stream refuses to make one; the reset below then
    // fails for the closing and not for the marker.
    const P<IStreamMarker> marker = stream->createMarker();
    stream->skip(1);
    stream->close();

    EXPECT_THROW(readBytes(*stream, 1), CStreamClosedError);
    EXPECT_THROW(stream->skip(1), CStreamClosedError);
    EXPECT_THROW(writeBytes(*stream, "x"), CStreamClosedError);
    EXPECT_THROW(stream->flush(), CStreamClosedError);
    EXPECT_THROW(stream->seekFromEnd(0), CStreamClosedError);
    EXPECT_THROW(stream->createMarker(), CStreamClosedError);
    EXPECT_THROW(stream->reset(*marker), CStreamClosedError);

    // State and content remain available after closing: the position is still 1 and the bytes are
    // intact.
    EXPECT_TRUE(stream->isClosed());
    EXPECT_EQ(stream->getPosition(), 1U);
    EXPECT_EQ(contentOf(*stream), "abc");
    stream->clear();
    // Both numbers are unsigned, so one comparison of their sum with zero covers the two.
    EXPECT_EQ(stream->getSize() + stream->getPosition(), 0U);
}

TEST(MemoryStream, SharesItsBlockAndSurvivesItsShrinking)
{
    const P<IMemoryBlock> block = newObject<CMemoryBlock>(6, "abcdef");
    CMemoryIOStream stream(block);
    stream.skip(5);
    // The block shrinks under the stream, whose position 5 now lies beyond the two remaining
    // bytes. Reading finds nothing, and writing continues at the new end, giving "abX" without a
    // gap.
    block->reallocate(2);
    EXPECT_EQ(readBytes(stream, 4), "");
    writeBytes(stream, "X");
    EXPECT_TRUE(block->equals(CMemoryBlock(3, "abX")));
}

TEST(MemoryStream, KeepsACopyOfItsURI)
{
    CURI uri("web:/a");
    const CMemoryIOStream stream({}, &uri);
    // Changing the caller's object after construction shows whether the stream kept a reference to
    // it or a copy.
    uri.setQuery("later");
    EXPECT_EQ(stream.getURI()->toString(), "web:/a");
    EXPECT_FALSE(CMemoryIOStream().getURI());
}

TEST(MemoryStream, SmallWritesDoubleTheCapacity)
{
    CMemoryIOStream stream;
    // Collects distinct capacities, one for each growth step. Doubling from 1 to 4096 passes
    // through 13 values, while growing by a fixed 64 bytes would produce 64 and break the limit of
    // 16.
    std::set<int> capacities;
    for (int i = 0; i < 4096; ++i) {
        writeBytes(stream, "x");
        capacities.insert(stream.getMemoryBlock()->getCapacity());
    }
    EXPECT_LE(capacities.size(), 16U);
}

TEST(MemoryStream, ThreadsWriteWholeRecords)
{
    constexpr int kRecords = 2000;
    CMemoryIOStream stream;
    {
        // The threads join when this vector is destroyed, so the inner scope must end before the
        // stream is read back.
        std::vector<std::jthread> writers;
        for (const char* record : {"aaaa", "bbbb", "cccc"}) {
            writers.emplace_back([&stream, record] {
                for (int i = 0; i < kRecords; ++i)
                    writeBytes(stream, record);
            });
        }
    }
    std::multiset<std::string> records;
    // Reads in steps of one record length. Had two writes interleaved or overwritten each other,
    // mixed records would appear or the count of 2000 for each text would fall short.
    for (stream.seek(0); !stream.isEndOfStream();)
        records.insert(readBytes(stream, 4));
    for (const char* record : {"aaaa", "bbbb", "cccc"})
        EXPECT_EQ(records.count(record), std::size_t{kRecords});
}

} // namespace
} // namespace orlo
