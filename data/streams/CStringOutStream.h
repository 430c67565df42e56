#pragma once

#include "data/streams/CMemoryIOStream.h"
#include "data/streams/StreamAdapters.h"

namespace orlo {

/// Collects bytes and gives them back as a string. Closing it is noted, but does not keep it from being written.
class CStringOutStream final : public TOutStreamAdapter<CMemoryIOStream> {
public:
    /// `capacity` is the room to start with, 0 for the default. Throws CInvalidArgError when it is negative.
    explicit CStringOutStream(int capacity = 0);

    /// The bytes written so far, read as code-page text.
    String getString() const;

    bool isClosed() const override { return m_closed; }
    void close() override { m_closed = true; }

private:
    bool m_closed = false;
};

} // namespace orlo
