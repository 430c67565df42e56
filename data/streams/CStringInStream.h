#pragma once

#include "data/streams/CMemoryIOStream.h"
#include "data/streams/StreamAdapters.h"

namespace orlo {

/// Reads a copy of the bytes of a zero-terminated text, without the terminator. A null pointer is an empty text.
class CStringInStream final : public TInStreamAdapter<CMemoryIOStream> {
public:
    explicit CStringInStream(const char* text);
    /// Each unit gives two bytes, in memory order.
    explicit CStringInStream(const wchar_t* text);
};

} // namespace orlo
