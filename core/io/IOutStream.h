#pragma once

#include "core/io/IStreamBase.h"

namespace orlo {

class IInStream;
class ISignal;

/// A stream that bytes are written to.
class IOutStream : public virtual IStreamBase {
public:
    /// Writes the rest of `source` to this stream, `bufferSize` bytes at a time, or as much as passes until `stop` is
    /// set; it waits for a source that has nothing to give before its end. With a null `buffer` it uses one of its own.
    /// Neither stream is flushed or closed.
    virtual void writeFrom(IInStream& source, void* buffer, int bufferSize, const ISignal* stop = nullptr);

    /// Writes all `count` bytes and returns that count.
    virtual int write(const void* data, int count) = 0;

    /// Hands on what the stream has buffered.
    virtual void flush() = 0;
};

} // namespace orlo
