/*
 * Sends an audio chunk through a wire and back, checking both the written form and the block that
 * receives the bytes.
 */
#include "core/memory/CMemoryBlock.h"
#include "lumo2_plugins/audio/CAudioChunk.h"
#include "tests/support/CWire.h"

#include <gtest/gtest.h>

namespace lumo2::audio {
namespace {

using namespace orlo;

TEST(AudioChunk, SerialisesItsTimeAndBytesAndReadsThemIntoItsOwnBlock)
{
    const P<CWire> wire = newObject<CWire>();
    newObject<CAudioChunk>(2.5, newObject<CMemoryBlock>(4, "abcd"))->serialize(*wire);
    // The time comes first, then the byte count 4 and the bytes themselves.
    EXPECT_EQ(wire->transcript(), "2.5d4iabcd");

    const P<IMemoryBlock> block = newObject<CMemoryBlock>(0);
    const P<IAudioChunk> chunk = newObject<CAudioChunk>(0.0, block);
    EXPECT_TRUE(chunk->deserialize(*wire));
    EXPECT_EQ(chunk->getTime(), 2.5);
    EXPECT_EQ(std::string(static_cast<const char*>(chunk->getData()), chunk->getSize()), "abcd");
    // Reading fills the block that the chunk was given instead of replacing it.
    EXPECT_EQ(chunk->getBuffer().get(), block.get());
    EXPECT_EQ(chunk->getData(), block->getData());
}

} // namespace
} // namespace lumo2::audio
