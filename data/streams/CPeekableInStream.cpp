/*
 * Lets callers look at the bytes of a stream before taking them. Peeked bytes have already left
 * the inner stream and wait in m_ahead, and m_cursor tells how far into them peeking has come.
 * Reads and skips use up m_ahead from the front before they turn to the inner stream, and they set
 * peeking back to the start.
 */
#include "data/streams/CPeekableInStream.h"

#include "core/containers/RangeCheck.h"
#include "core/memory/IMemoryBlock.h"
#include "core/platform/ISignal.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace orlo {
namespace {

std::uint8_t* advanced(void* buffer, int count)
{
    return static_cast<std::uint8_t*>(buffer) + count;
}

std::int64_t search(std::string_view bytes, std::string_view pattern, const ISignal* cancel)
{
    if (pattern.empty())
        return 0;
    // Candidates are the places of the pattern's first byte: for "ab" in "aaab", 0 and 1 fail and
    // 2 is returned. A cancelled search gives -1, like one that finds nothing.
    for (auto hit = bytes.find(pattern.front()); hit != bytes.npos; hit = bytes.find(pattern.front(), hit + 1)) {
        if (bytes.substr(hit).starts_with(pattern))
            return static_cast<std::int64_t>(hit);
        if (cancel && cancel->isSet())
            break;
    }
    return -1;
}

} // namespace

std::uint64_t CPeekableInStream::getPosition() const
{
    // Asking for the position also sets peeking back to the start. With the inner stream at 102
    // and 6 bytes ahead, the answer is 96.
    m_cursor = 0;
    return getPeekPosition();
}

int CPeekableInStream::readFully(void* buffer, int count)
{
    const int taken = takePeeked(buffer, count);
    return taken == count ? count : taken + inner().readFully(advanced(buffer, taken), count - taken);
}

int CPeekableInStream::read(void* buffer, int count)
{
    const int taken = takePeeked(buffer, count);
    return taken == count ? count : taken + inner().read(advanced(buffer, taken), count - taken);
}

int CPeekableInStream::skipFully(int count)
{
    const int dropped = dropPeeked(count);
    return dropped == count ? count : dropped + inner().skipFully(count - dropped);
}

int CPeekableInStream::skip(int count)
{
    const int dropped = dropPeeked(count);
    return dropped == count ? count : dropped + inner().skip(count - dropped);
}

bool CPeekableInStream::isEndOfStream() const
{
    m_cursor = 0;
    return m_ahead.empty() && inner().isEndOfStream();
}

int CPeekableInStream::peek(void* buffer, int count)
{
    const int copied = copyPeeked(buffer, count);
    std::uint8_t* const rest = advanced(buffer, copied);
    // Bytes are fetched only once all of m_ahead is copied, so appending keeps their order. With 4
    // ahead, the cursor at 1 and a count of 5, 3 are copied and up to 2 fetched, which makes 6
    // ahead and the cursor 6. A negative result counts as no bytes.
    const int fetched = copied == count ? 0 : std::max(inner().read(rest, count - copied), 0);
    m_ahead.insert(m_ahead.end(), rest, rest + fetched);
    m_cursor += copied + fetched;
    return copied + fetched;
}

std::uint64_t CPeekableInStream::getPeekPosition() const
{
    return inner().getPosition() - m_ahead.size() + static_cast<std::uint64_t>(m_cursor);
}

std::int64_t CPeekableInStream::find(const IMemoryBlock& pattern, int limit, const ISignal* cancel)
{
    checkNotNegative(limit, "CPeekableInStream::find");
    const auto bytes = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(limit));
    // Peeking goes on from the current cursor, so the offset found counts from there. The bytes
    // stay in m_ahead, and nothing is consumed.
    const int count = peek(bytes.get(), limit);
    resetPeek();

    const auto* const wanted = reinterpret_cast<const char*>(pattern.getData());
    return search({bytes.get(), bytes.get() + count}, {wanted, wanted + pattern.getSize()}, cancel);
}

// Gives up the peeked bytes as if they had been read, so the position becomes the inner stream's
// own.
void CPeekableInStream::skipPeeked()
{
    resetPeek();
    m_ahead.clear();
}

// Leaves the cursor and m_ahead as they are: peek moves the one, takePeeked shortens the other.
int CPeekableInStream::copyPeeked(void* buffer, int count)
{
    checkNotNegative(count, "CPeekableInStream::read");
    const int copied = std::min(count, static_cast<int>(m_ahead.size()) - m_cursor);
    std::copy_n(m_ahead.begin() + m_cursor, copied, static_cast<std::uint8_t*>(buffer));
    return copied;
}

int CPeekableInStream::takePeeked(void* buffer, int count)
{
    resetPeek();
    return dropPeeked(copyPeeked(buffer, count));
}

int CPeekableInStream::dropPeeked(int count)
{
    checkNotNegative(count, "CPeekableInStream::skip");
    resetPeek();
    const int dropped = std::min(count, static_cast<int>(m_ahead.size()));
    m_ahead.erase(m_ahead.begin(), m_ahead.begin() + dropped);
    return dropped;
}

} // namespace orlo
