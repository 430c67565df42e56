#pragma once

#include "core/memory/IMemoryManager.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/streams/StreamAdapters.h"

namespace orlo {

/// Writes bytes to another stream as base64 text, without padding or line breaks and closed by a zero byte.
///
/// Nothing reaches the target until the stream is flushed, closed or destroyed; then the text of all bytes since
/// construction does, unless none was added since the last time. Position and size are the target's.
class CBase64OutStream final : public TOutStreamAdapter<IOutStream> {
public:
    /// Buffers come from `memoryManager` or, without one, from a manager of the stream's own.
    explicit CBase64OutStream(P<IOutStream> target, P<IMemoryManager> memoryManager = {});
    /// An error of the target is lost here; flush first to learn of it.
    ~CBase64OutStream() override;

    /// Closes the target. A stream that was given no bytes writes nothing to it.
    void close() override;

    int write(const void* data, int count) override;
    void flush() override;

private:
    void writeText();

    P<IMemoryManager> m_memoryManager;
    P<CMemoryIOStream> m_bytes;
    bool m_isTextWritten = false;
};

} // namespace orlo
