#pragma once

#include "core/io/IInStream.h"
#include "core/io/IOutStream.h"
#include "data/streams/CMemoryIOStream.h"

#include <string>
#include <string_view>

namespace orlo {

/// What one read of up to `count` bytes gives.
inline std::string readBytes(IInStream& stream, int count)
{
    std::string bytes(static_cast<std::size_t>(count), '\0');
    bytes.resize(static_cast<std::size_t>(stream.read(bytes.data(), count)));
    return bytes;
}

inline int writeBytes(IOutStream& stream, std::string_view bytes)
{
    return stream.write(bytes.data(), static_cast<int>(bytes.size()));
}

/// A stream that stands at the start of these bytes.
inline P<CMemoryIOStream> streamOf(std::string_view bytes)
{
    P<CMemoryIOStream> stream = newObject<CMemoryIOStream>();
    writeBytes(*stream, bytes);
    stream->seek(0);
    return stream;
}

inline std::string contentOf(const CMemoryIOStream& stream)
{
    const P<IMemoryBlock> block = stream.getMemoryBlock();
    return {block->getData(), block->getData() + block->getSize()};
}

} // namespace orlo
