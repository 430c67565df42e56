/*
 * Reads and writes a block of bytes at one shared position. The public methods take the lock and
 * leave the work to private helpers: advance moves the position for reading and skipping, growTo
 * makes room for writing, and seekFrom serves the seeks and reset. A closed stream refuses
 * reading, writing and moving but still tells its size and position.
 */
#include "data/streams/CMemoryIOStream.h"

#include "core/containers/RangeCheck.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CStreamClosedError.h"
#include "core/memory/CMemoryBlock.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace orlo {

CMemoryIOStream::CMemoryIOStream(P<IMemoryBlock> block, const IURI* uri)
    : m_block(block ? std::move(block) : P<IMemoryBlock>(newObject<CMemoryBlock>()))
    , m_uri(uri ? uri->clone() : P<IURI>())
{
}

void CMemoryIOStream::clear()
{
    const CMutexLock lock(m_mutex);
    // The block is shared, so its other holders find it empty too.
    m_block->setSize(0);
    m_position = 0;
}

std::uint64_t CMemoryIOStream::getPosition() const
{
    const CMutexLock lock(m_mutex);
    return static_cast<std::uint64_t>(position());
}

std::uint64_t CMemoryIOStream::getSize() const
{
    const CMutexLock lock(m_mutex);
    return static_cast<std::uint64_t>(m_block->getSize());
}

bool CMemoryIOStream::isClosed() const
{
    const CMutexLock lock(m_mutex);
    return m_closed;
}

void CMemoryIOStream::close()
{
    const CMutexLock lock(m_mutex);
    m_closed = true;
}

int CMemoryIOStream::read(void* buffer, int count)
{
    const CMutexLock lock(m_mutex);
    const int taken = advance(count);
    // advance has already moved the position, hence the step back. With 10 bytes, position 4 and
    // count 8, it takes 6 and ends at 10, and the copy starts at 4.
    std::copy_n(m_block->getData() + m_position - taken, taken, static_cast<std::uint8_t*>(buffer));
    return taken;
}

int CMemoryIOStream::skip(int count)
{
    const CMutexLock lock(m_mutex);
    return advance(count);
}

bool CMemoryIOStream::isEndOfStream() const
{
    const CMutexLock lock(m_mutex);
    return m_position >= m_block->getSize();
}

int CMemoryIOStream::write(const void* data, int count)
{
    const CMutexLock lock(m_mutex);
    requireOpen();
    // Has to precede the cast below, which would turn a negative count into a huge one.
    checkNotNegative(count, "CMemoryIOStream::write");

    const int start = position();
    const int end = grownSize(start, static_cast<std::uint32_t>(count));
    growTo(end);
    // getData is asked after growTo, since growing may move the bytes.
    std::copy_n(static_cast<const std::uint8_t*>(data), count, m_block->getData() + start);
    m_position = end;
    return count;
}

void CMemoryIOStream::flush()
{
    const CMutexLock lock(m_mutex);
    requireOpen();
}

P<IStreamMarker> CMemoryIOStream::createMarker() const
{
    const CMutexLock lock(m_mutex);
    requireOpen();
    // getPosition locks again, so this relies on a Mutex that its holder can lock once more.
    return newObject<CMarker>(getPosition());
}

void CMemoryIOStream::reset(const IStreamMarker& marker)
{
    const CMutexLock lock(m_mutex);
    requireOpen();
    seekFrom(0, CMarker::positionOf(marker));
}

void CMemoryIOStream::seek(std::int64_t position)
{
    const CMutexLock lock(m_mutex);
    seekFrom(0, position);
}

void CMemoryIOStream::seekFromEnd(std::int64_t offset)
{
    const CMutexLock lock(m_mutex);
    seekFrom(m_block->getSize(), offset);
}

void CMemoryIOStream::seekRelative(std::int64_t offset)
{
    const CMutexLock lock(m_mutex);
    seekFrom(position(), offset);
}

void CMemoryIOStream::requireOpen() const
{
    if (m_closed)
        throw CStreamClosedError();
}

int CMemoryIOStream::position() const
{
    // Another holder of the block may have shrunk it.
    return std::min(m_position, m_block->getSize());
}

int CMemoryIOStream::advance(int count)
{
    requireOpen();
    checkNotNegative(count, "CMemoryIOStream::read");

    const int start = position();
    const int taken = std::min(count, m_block->getSize() - start);
    m_position = start + taken;
    return taken;
}

void CMemoryIOStream::growTo(int end)
{
    // With 100 bytes in a block of capacity 100, writing one more reserves 200. Beyond half of
    // int's range 2 * size would overflow, so there setSize alone grows the block.
    const int size = m_block->getSize();
    // Doubling keeps many small writes linear, since a plain block grows only as far as it is asked to.
    if (end >= m_block->getCapacity() && size <= std::numeric_limits<int>::max() / 2)
        m_block->reserve(std::max(2 * size, end));
    // Writing over bytes in the middle must not cut off those behind.
    if (end > size)
        m_block->setSize(end);
}

void CMemoryIOStream::seekFrom(int origin, std::int64_t offset)
{
    requireOpen();
    // The offset is compared without adding origin to it, which could overflow for an extreme one.
    // At position 4 of 10 bytes, relative offsets from -4 to 6 are accepted.
    if (offset < -origin || offset > m_block->getSize() - origin)
        throw CInvalidArgError();
    m_position = origin + static_cast<int>(offset);
}

} // namespace orlo
