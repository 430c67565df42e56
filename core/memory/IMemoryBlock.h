#pragma once

#include "core/io/ISerializable.h"

#include <cstdint>

namespace orlo {

/// A growable byte buffer, for one thread at a time. Bytes gained by growing have no particular value.
///
/// A negative size, or a range outside the block, throws CInvalidArgError; a failed allocation throws std::bad_alloc.
/// Either leaves the block as it was. Its serialised form is the size as a 32-bit integer, then the bytes; a stream
/// that ends before them, too, leaves the block as it was.
class IMemoryBlock : public virtual ISerializable {
public:
    /// Changes the capacity, cutting the content to fit. A pooled block rounds it up and never gives any back.
    virtual void reallocate(int capacity) = 0;

    /// Makes the capacity at least this large.
    virtual void reserve(int capacity) = 0;
    virtual int getCapacity() const = 0;

    /// Grows the capacity as needed, and never shrinks it.
    virtual void setSize(int size) = 0;
    virtual int getSize() const = 0;

    virtual void fill(std::uint8_t value) = 0;

    /// Valid until the capacity changes; null while that is 0.
    virtual std::uint8_t* getData() = 0;
    virtual const std::uint8_t* getData() const = 0;

    /// Replaces the content. Here and in append(), the bytes may be the block's own.
    virtual void write(const void* data, int count) = 0;

    /// The difference of the sizes; for equal sizes -1, 0 or 1 by the first byte that differs.
    virtual int compare(const IMemoryBlock& other) const = 0;

    /// Whether this block begins with all of the other's bytes: it also equals its prefixes.
    virtual bool equals(const IMemoryBlock& other) const = 0;

    virtual void remove(int offset, int count) = 0;
    virtual void append(const IMemoryBlock& other) = 0;
    virtual void append(const void* data, int count) = 0;

    /// Makes sure that the block owns its buffer, so that changing it touches nobody else's bytes.
    virtual void detach() = 0;
};

} // namespace orlo
