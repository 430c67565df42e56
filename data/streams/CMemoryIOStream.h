#pragma once

#include "core/io/ISeekableIOStream.h"
#include "core/memory/IMemoryBlock.h"
#include "core/object/CObject.h"
#include "core/runtime/Mutex.h"
#include "data/streams/TStreamMarker.h"

namespace orlo {

/// A stream over a memory block, which grows as it is written. Threads may share it.
///
/// A negative count, and a seek to before the start or beyond the size, throw CInvalidArgError and change nothing.
class CMemoryIOStream final : public CObject, public virtual ISeekableIOStream {
public:
    using IMarker = TPositionMarker<CMemoryIOStream>;
    using CMarker = TStreamMarker<CMemoryIOStream>;

    /// Starts at the beginning of `block`, which it shares with its other holders, or on an empty block of its own.
    explicit CMemoryIOStream(P<IMemoryBlock> block = {}, const IURI* uri = nullptr);

    /// Empties the stream, even a closed one.
    void clear();
    /// The block itself, which the stream's lock does not protect.
    P<IMemoryBlock> getMemoryBlock() const { return m_block; }

    std::uint64_t getPosition() const override;
    std::uint64_t getSize() const override;
    bool isClosed() const override;
    void close() override;
    P<IURI> getURI() const override { return m_uri; }

    int read(void* buffer, int count) override;
    int skip(int count) override;
    bool isEndOfStream() const override;

    int write(const void* data, int count) override;
    void flush() override;

    P<IStreamMarker> createMarker() const override;
    void reset(const IStreamMarker& marker) override;
    void seek(std::int64_t position) override;
    void seekFromEnd(std::int64_t offset) override;
    void seekRelative(std::int64_t offset) override;

private:
    // These expect the lock to be held.
    void requireOpen() const;
    int position() const;
    int advance(int count);
    void growTo(int end);
    void seekFrom(int origin, std::int64_t offset);

    Mutex m_mutex;
    const P<IMemoryBlock> m_block;
    const P<IURI> m_uri;
    int m_position = 0;
    bool m_closed = false;
};

} // namespace orlo
