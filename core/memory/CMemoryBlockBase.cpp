#include "core/memory/CMemoryBlockBase.h"

#include "core/containers/RangeCheck.h"
#include "core/io/IDataInStream.h"
#include "core/io/IDataOutStream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <vector>

namespace orlo {

namespace {

/// The most that deserialize makes room for before those bytes have arrived.
constexpr int kDeserializeStep = 64 * 1024;

// The C functions must not see the null pointer of an empty block.

void moveBytes(void* target, const void* source, int count)
{
    if (count > 0)
        std::memmove(target, source, static_cast<std::size_t>(count));
}

int compareBytes(const void* a, const void* b, int count)
{
    return count > 0 ? std::memcmp(a, b, static_cast<std::size_t>(count)) : 0;
}

} // namespace

void CMemoryBlockBase::reserve(int capacity)
{
    checkNotNegative(capacity, "IMemoryBlock::reserve");
    if (capacity > m_capacity)
        reallocate(capacity);
}

void CMemoryBlockBase::setSize(int size)
{
    checkNotNegative(size, "IMemoryBlock::setSize");
    reserve(size);
    m_size = size;
}

void CMemoryBlockBase::fill(std::uint8_t value)
{
    std::fill_n(getData(), m_size, value);
}

void CMemoryBlockBase::write(const void* data, int count)
{
    checkNotNegative(count, "IMemoryBlock::write");
    writeTail(0, data, count);
}

int CMemoryBlockBase::compare(const IMemoryBlock& other) const
{
    if (m_size != other.getSize())
        return m_size - other.getSize();
    return std::clamp(compareBytes(getData(), other.getData(), m_size), -1, 1);
}

bool CMemoryBlockBase::equals(const IMemoryBlock& other) const
{
    return other.getSize() <= m_size && compareBytes(getData(), other.getData(), other.getSize()) == 0;
}

void CMemoryBlockBase::remove(int offset, int count)
{
    checkRange(offset, m_size, "IMemoryBlock::remove");
    checkRange(count, m_size - offset, "IMemoryBlock::remove");
    writeTail(offset, getData() + offset + count, m_size - offset - count);
}

void CMemoryBlockBase::append(const IMemoryBlock& other)
{
    append(other.getData(), other.getSize());
}

void CMemoryBlockBase::append(const void* data, int count)
{
    checkNotNegative(count, "IMemoryBlock::append");
    writeTail(m_size, data, count);
}

void CMemoryBlockBase::serialize(IDataOutStream& writer) const
{
    writer.writeInt32(m_size);
    writer.write(getData(), m_size);
}

bool CMemoryBlockBase::deserialize(IDataInStream& reader)
{
    const int size = reader.readInt32();
    checkNotNegative(size, "IMemoryBlock::deserialize");

    // Read aside, so that a stream that ends early leaves the block as it was, and make room only for what has
    // arrived, so that a stream that claims more than it holds costs no memory of that size.
    std::vector<std::uint8_t> bytes;
    for (int done = 0; done < size;) {
        const int count = std::min(size - done, kDeserializeStep);
        bytes.resize(static_cast<std::size_t>(done + count));
        reader.readFully(bytes.data() + done, count);
        done += count;
    }
    write(bytes.data(), size);
    return true;
}

void CMemoryBlockBase::resizeBuffer(int capacity)
{
    checkNotNegative(capacity, "IMemoryBlock::reallocate");
    if (capacity == 0) {
        m_data.reset();
    } else {
        std::uint8_t* const old = m_data.release();
        auto* const resized = static_cast<std::uint8_t*>(std::realloc(old, static_cast<std::size_t>(capacity)));
        m_data.reset(resized ? resized : old);
        if (!resized)
            throw std::bad_alloc();
    }
    m_capacity = capacity;
    m_size = std::min(m_size, capacity);
}

void CMemoryBlockBase::tradeBuffers(CMemoryBlockBase& other)
{
    moveBytes(other.getData(), getData(), m_size);
    std::swap(m_data, other.m_data);
    std::swap(m_capacity, other.m_capacity);
    other.m_size = 0;
}

/// Makes the bytes the content from `offset` to the end.
void CMemoryBlockBase::writeTail(int offset, const void* data, int count)
{
    // Growing moves the buffer, and with it a source that lies inside.
    const auto* source = static_cast<const std::uint8_t*>(data);
    const bool isOwn = std::greater_equal()(source, getData()) && std::less()(source, getData() + m_size);
    const std::ptrdiff_t ownOffset = isOwn ? source - getData() : 0;

    setSize(grownSize(offset, static_cast<std::uint32_t>(count)));
    moveBytes(getData() + offset, isOwn ? getData() + ownOffset : source, count);
}

} // namespace orlo
