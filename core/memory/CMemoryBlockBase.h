#pragma once

#include "core/memory/FreeDeleter.h"
#include "core/memory/IMemoryBlock.h"
#include "core/object/CObject.h"

#include <memory>

namespace orlo {

/// All of a memory block but the source of its buffers, which a subclass decides in reallocate().
class CMemoryBlockBase : public CObject, public virtual IMemoryBlock {
public:
    void reserve(int capacity) override;
    int getCapacity() const override { return m_capacity; }
    void setSize(int size) override;
    int getSize() const override { return m_size; }
    void fill(std::uint8_t value) override;
    std::uint8_t* getData() override { return m_data.get(); }
    const std::uint8_t* getData() const override { return m_data.get(); }
    void write(const void* data, int count) override;
    int compare(const IMemoryBlock& other) const override;
    bool equals(const IMemoryBlock& other) const override;
    void remove(int offset, int count) override;
    void append(const IMemoryBlock& other) override;
    void append(const void* data, int count) override;
    void detach() override {}

    void serialize(IDataOutStream& writer) const override;
    bool deserialize(IDataInStream& reader) override;

protected:
    /// Gives the block a buffer of exactly this capacity, with as much of the content as fits.
    void resizeBuffer(int capacity);

    /// Moves the content into the other block's buffer, which must be large enough, and leaves it this one, empty.
    void tradeBuffers(CMemoryBlockBase& other);

private:
    void writeTail(int offset, const void* data, int count);

    std::unique_ptr<std::uint8_t, FreeDeleter> m_data;
    int m_capacity = 0;
    int m_size = 0;
};

} // namespace orlo
