#pragma once

#include "core/io/IStreamBase.h"

namespace orlo {

class IOutStream;
class ISignal;

/// A stream that bytes are read from.
class IInStream : public virtual IStreamBase {
public:
    /// Writes the rest of this stream to `target`, `bufferSize` bytes at a time, or as much as passes until `stop` is
    /// set. With a null `buffer` it uses one of its own. Neither stream is flushed or closed.
    virtual void copyTo(IOutStream& target, void* buffer, int bufferSize, const ISignal* stop = nullptr);

    /// Reads `count` bytes and returns that count. When fewer are left it takes those and throws CEndOfStreamError.
    virtual int readFully(void* buffer, int count);
    /// Reads up to `count` bytes and returns how many they were; 0 at the end.
    virtual int read(void* buffer, int count) = 0;

    /// As `readFully`, without delivering the bytes.
    virtual int skipFully(int count);
    /// As `read`, without delivering the bytes.
    virtual int skip(int count) = 0;

    /// Whether no byte is left.
    virtual bool isEndOfStream() const = 0;
};

} // namespace orlo
