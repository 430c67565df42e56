#pragma once

#include "core/io/IURI.h"
#include "core/object/CObject.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/streams/IReplacementStream.h"

namespace orlo {

/// A replacement for a target whose factory cannot replace it: it holds the bytes in memory until `commit`, which
/// writes them to the target in one go. Without `overwrite`, `commit` throws CFileError for a target that the stream
/// manager can open by then. One thread at a time.
class CBufferedReplacement final : public CObject, public virtual IReplacementStream {
public:
    CBufferedReplacement(const IURI& target, bool overwrite);

    std::uint64_t getPosition() const override { return m_buffer->getPosition(); }
    std::uint64_t getSize() const override { return m_buffer->getSize(); }
    bool isClosed() const override { return m_buffer->isClosed(); }
    /// Drops what was written.
    void close() override;
    P<IURI> getURI() const override { return m_target; }

    int write(const void* data, int count) override { return m_buffer->write(data, count); }
    void flush() override {}
    void commit() override;

private:
    const P<IURI> m_target;
    const bool m_overwrite;
    const P<CMemoryIOStream> m_buffer = newObject<CMemoryIOStream>();
};

} // namespace orlo
