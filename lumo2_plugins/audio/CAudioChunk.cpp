/*
 * Pairs a time with a block of bytes and forwards questions about data and size to that block.
 */
#include "lumo2_plugins/audio/CAudioChunk.h"

#include "core/io/IDataInStream.h"
#include "core/io/IDataOutStream.h"

#include <utility>

namespace lumo2::audio {

using namespace orlo;

CAudioChunk::CAudioChunk(double time, P<IMemoryBlock> buffer)
    : m_time(time)
    , m_buffer(std::move(buffer))
{
}

double CAudioChunk::getTime() const
{
    return m_time;
}

const void* CAudioChunk::getData() const
{
    return m_buffer->getData();
}

int CAudioChunk::getSize() const
{
    return m_buffer->getSize();
}

P<IMemoryBlock> CAudioChunk::getBuffer() const
{
    return m_buffer;
}

void CAudioChunk::serialize(IDataOutStream& writer) const
{
    // deserialize reads in this same order, so the two must change together.
    writer.writeDouble(m_time);
    m_buffer->serialize(writer);
}

bool CAudioChunk::deserialize(IDataInStream& reader)
{
    m_time = reader.readDouble();
    // Reads into the block the chunk already holds. The time has been replaced even when this
    // gives false.
    return m_buffer->deserialize(reader);
}

} // namespace lumo2::audio
