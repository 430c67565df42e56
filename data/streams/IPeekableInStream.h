#pragma once

#include "core/object/IBase.h"

#include <cstdint>

namespace orlo {

class IMemoryBlock;
class ISignal;

/// Looks at the bytes ahead of an input stream's reader without consuming them. It has a cursor of its own, which every
/// operation of the stream that reads, skips or tells the position or the end puts back to where the reader stands.
class IPeekableInStream : public virtual IBase {
public:
    /// Copies up to `count` bytes from the cursor on, moves it behind them, and returns how many they were.
    virtual int peek(void* buffer, int count) = 0;

    /// Where the cursor stands. The virtual operation bears another name, as a stream has a `getPosition` already.
    std::uint64_t getPosition() const { return getPeekPosition(); }
    virtual std::uint64_t getPeekPosition() const = 0;

    /// The distance from the cursor to the first `pattern` that lies wholly within the next `limit` bytes; -1 when
    /// there is none or `cancel` was set first. The empty pattern is found at once. Puts the cursor back.
    virtual std::int64_t find(const IMemoryBlock& pattern, int limit, const ISignal* cancel = nullptr) = 0;

    /// Puts the cursor back.
    virtual void resetPeek() = 0;
    /// Drops every byte that was ever looked at and not yet consumed.
    virtual void skipPeeked() = 0;
};

} // namespace orlo
