#pragma once

#include "data/streams/IPeekableInStream.h"
#include "data/streams/StreamAdapters.h"

#include <deque>

namespace orlo {

/// Adds looking ahead to any input stream, from which it takes each byte once. For one thread at a time.
/// A negative count throws CInvalidArgError.
class CPeekableInStream final : public TInStreamAdapter<IInStream>, public virtual IPeekableInStream {
public:
    using TInStreamAdapter::TInStreamAdapter;

    std::uint64_t getPosition() const override;

    int readFully(void* buffer, int count) override;
    int read(void* buffer, int count) override;
    int skipFully(int count) override;
    int skip(int count) override;
    bool isEndOfStream() const override;

    int peek(void* buffer, int count) override;
    std::uint64_t getPeekPosition() const override;
    std::int64_t find(const IMemoryBlock& pattern, int limit, const ISignal* cancel = nullptr) override;
    void resetPeek() override { m_cursor = 0; }
    void skipPeeked() override;

private:
    /// Each serves as much of `count` as was looked at before, and returns how much that was.
    int copyPeeked(void* buffer, int count);
    int takePeeked(void* buffer, int count);
    int dropPeeked(int count);

    /// The bytes between the reader and the inner stream's position, and the cursor's offset in them.
    std::deque<std::uint8_t> m_ahead;
    mutable int m_cursor = 0;
};

} // namespace orlo
