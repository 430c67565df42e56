#pragma once

#include "core/memory/IMemoryManager.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/streams/StreamAdapters.h"

namespace orlo {

/// Delivers the bytes that a base64 text without padding stands for, such as CBase64OutStream writes.
///
/// The first read takes all that the source has; the text ends at the first zero byte. Characters outside the alphabet,
/// "=" among them, are neither skipped nor refused but decode to meaningless bytes.
class CBase64InStream final : public TStreamAdapter<IInStream>, public virtual IInStream {
public:
    /// Buffers come from `memoryManager` or, without one, from a manager of the stream's own.
    explicit CBase64InStream(P<IInStream> source, P<IMemoryManager> memoryManager = {});

    /// The number of bytes read or skipped.
    std::uint64_t getPosition() const override { return m_position; }
    /// The size is unknown: all bits are set.
    std::uint64_t getSize() const override;

    /// Unlike other streams this one does not throw at the end, but returns the shorter count.
    int readFully(void* buffer, int count) override { return read(buffer, count); }
    int read(void* buffer, int count) override;
    int skipFully(int count) override { return skip(count); }
    int skip(int count) override;
    bool isEndOfStream() const override;

private:
    template <class Take>
    int deliver(int count, Take take);
    void decodeRestOfSource();

    P<IMemoryManager> m_memoryManager;
    P<CMemoryIOStream> m_decoded;
    std::uint64_t m_position = 0;
};

} // namespace orlo
