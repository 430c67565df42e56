#pragma once

#include "core/errors/CException.h"
#include "core/errors/CInvalidArgError.h"
#include "core/io/IInStream.h"
#include "core/platform/ISignal.h"

#include <cstddef>
#include <memory>

namespace orlo {

/// Reads once, and throws CException where a foreign stream reports its failure by a negative count.
inline int readBlock(IInStream& source, void* buffer, int bufferSize)
{
    const int count = source.read(buffer, bufferSize);
    if (count < 0)
        throw CException("Input stream read error");
    return count;
}

/// Reads `source` until it ends or `stop` is set, and calls `consume(data, count)` after each read, even one that gave
/// nothing. With a null `buffer` it uses one of its own.
template <class Consume>
void forEachBlock(IInStream& source, void* buffer, int bufferSize, const ISignal* stop, Consume consume)
{
    // Reading nothing at a time would never reach the end.
    if (bufferSize <= 0)
        throw CInvalidArgError("bufferSize");

    std::unique_ptr<std::byte[]> ownBuffer;
    if (!buffer) {
        ownBuffer = std::make_unique_for_overwrite<std::byte[]>(static_cast<std::size_t>(bufferSize));
        buffer = ownBuffer.get();
    }

    while (!source.isEndOfStream() && !(stop && stop->isSet()))
        consume(buffer, readBlock(source, buffer, bufferSize));
}

} // namespace orlo
