/*
 * Stands in for real replacement streams in tests. Written bytes either gather in a memory stream
 * until `commit` hands them over as one block, or pass through to another replacement until a set
 * number has gone by. The second kind can wrap the first or any other IReplacementStream, so the
 * same code can be tested with and without a full disk.
 */
#pragma once

#include "core/errors/CError.h"
#include "core/memory/IMemoryBlock.h"
#include "core/object/CObject.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/streams/IReplacementStream.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace orlo {

/// A replacement in memory, which hands its block to `putInPlace` at `commit`.
class CMemoryReplacement final : public CObject, public virtual IReplacementStream {
public:
    using PutInPlace = std::function<void(P<IMemoryBlock>)>;

    CMemoryReplacement(const IURI& target, PutInPlace putInPlace)
        : m_stream(newObject<CMemoryIOStream>(nullptr, &target))
        , m_putInPlace(std::move(putInPlace))
    {
    }

    std::uint64_t getPosition() const override { return m_stream->getPosition(); }
    std::uint64_t getSize() const override { return m_stream->getSize(); }
    bool isClosed() const override { return m_stream->isClosed(); }
    void close() override { m_stream->close(); }
    P<IURI> getURI() const override { return m_stream->getURI(); }
    int write(const void* data, int count) override { return m_stream->write(data, count); }
    void flush() override { m_stream->flush(); }

    void commit() override
    {
        // The block is taken and handed over before the close, so `isClosed` is still false while
        // the callback runs. If the callback throws, the stream stays open.
        m_stream->flush();
        m_putInPlace(m_stream->getMemoryBlock());
        m_stream->close();
    }

private:
    P<CMemoryIOStream> m_stream;
    // Must not be empty: `commit` calls it without a check, and an empty std::function throws
    // std::bad_function_call.
    PutInPlace m_putInPlace;
};

/// Passes everything on to another replacement, but fails as a full disk does at byte `failAt`: the write that reaches
/// it passes the bytes before it on and throws CError.
class CFailingReplacement final : public CObject, public virtual IReplacementStream {
public:
    CFailingReplacement(P<IReplacementStream> inner, std::uint64_t failAt)
        : m_inner(std::move(inner))
        , m_failAt(failAt)
    {
    }

    std::uint64_t getPosition() const override { return m_inner->getPosition(); }
    std::uint64_t getSize() const override { return m_inner->getSize(); }
    bool isClosed() const override { return m_inner->isClosed(); }
    void close() override { m_inner->close(); }
    P<IURI> getURI() const override { return m_inner->getURI(); }
    void flush() override { m_inner->flush(); }
    // Passed on even after a failed write, so a caller that commits regardless puts the truncated
    // content in place.
    void commit() override { m_inner->commit(); }

    int write(const void* data, int count) override
    {
        // The min keeps the unsigned subtraction from wrapping. With `failAt` 10 and 8 bytes
        // written, the room is 2: a write of 2 still succeeds, while a write of 5 passes 2 bytes
        // on and throws.
        const std::uint64_t room = m_failAt - std::min(m_failAt, m_written);
        if (static_cast<std::uint64_t>(count) <= room) {
            m_written += static_cast<std::uint64_t>(count);
            return m_inner->write(data, count);
        }
        m_inner->write(data, static_cast<int>(room));
        // The count stays at the limit, so later writes find no room and throw as well, unless
        // they are of 0 bytes.
        m_written = m_failAt;
        throw CError("There is not enough space on the disk.");
    }

private:
    P<IReplacementStream> m_inner;
    std::uint64_t m_failAt;
    std::uint64_t m_written = 0;
};

} // namespace orlo
