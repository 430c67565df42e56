#pragma once

#include "core/memory/IMemoryManager.h"
#include "data/streams/CMemoryIOStream.h"

namespace orlo {

/// An empty buffer for the base64 streams, with room for a mebibyte from the manager's pool.
inline P<CMemoryIOStream> createBase64Buffer(IMemoryManager& memoryManager)
{
    constexpr int kCapacity = 1 << 20;
    P<CMemoryIOStream> buffer = newObject<CMemoryIOStream>(memoryManager.allocate(kCapacity));
    buffer->clear();
    return buffer;
}

} // namespace orlo
