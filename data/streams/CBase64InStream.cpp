/*
 * Turns the base64 text of another stream into bytes on demand. Reading and skipping share
 * deliver, which takes from m_decoded and, once that is used up, has the rest of the source
 * decoded into it in one go. Each such round starts with a new quad.
 */
#include "data/streams/CBase64InStream.h"

#include "core/containers/RangeCheck.h"
#include "core/text/Base64Text.h"
#include "data/streams/Base64Buffer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>

namespace orlo {
namespace {

constexpr int kSourceReadSize = 1024;
constexpr std::size_t kBitsPerCharacter = 6;
constexpr std::uint8_t kOutsideAlphabet = 128;

constexpr auto kCharacterValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kOutsideAlphabet);
    std::uint8_t value = 0;
    for (const char character : base64Alphabet)
        values[static_cast<std::uint8_t>(character)] = value++;
    return values;
}();

/// Each character after the first of a quad completes one byte.
void decode(std::span<const std::uint8_t> text, IMemoryBlock& bytes)
{
    // The product is formed in 64 bits, so a long text cannot overflow it. Two characters give 1
    // byte, three give 2, and a lone last one gives none.
    bytes.setSize(static_cast<int>(std::uint64_t{text.size()} * kBase64QuadBytes / kBase64QuadChars));
    std::uint8_t* out = bytes.getData();
    for (std::size_t i = 1; i < text.size(); ++i) {
        // The shift is 2, 4 and 6 for the second to fourth character and 0 for the first, which
        // completes nothing. Values 19 and 22 give 19 << 2 | 22 >> 4 = 76 | 1 = 77.
        const std::size_t shift = 2 * (i % kBase64QuadChars);
        if (shift != 0)
            *out++ = static_cast<std::uint8_t>(kCharacterValues[text[i - 1]] << shift
                                               | kCharacterValues[text[i]] >> (kBitsPerCharacter - shift));
    }
}

} // namespace

// The buffer is allocated from m_memoryManager, so that member has to stay declared before
// m_decoded.
CBase64InStream::CBase64InStream(P<IInStream> source, P<IMemoryManager> memoryManager)
    : TStreamAdapter(std::move(source))
    , m_memoryManager(memoryManager ? std::move(memoryManager) : createMemoryManager())
    , m_decoded(createBase64Buffer(*m_memoryManager))
{
}

std::uint64_t CBase64InStream::getSize() const
{
    return std::numeric_limits<std::uint64_t>::max();
}

template <class Take>
int CBase64InStream::deliver(int count, Take take)
{
    checkNotNegative(count, "CBase64InStream::read");
    int done = 0;
    while (done < count && !isEndOfStream()) {
        if (m_decoded->isEndOfStream())
            decodeRestOfSource();
        const int taken = take(done);
        done += taken;
        m_position += static_cast<std::uint64_t>(taken);
    }
    return done;
}

int CBase64InStream::read(void* buffer, int count)
{
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    return deliver(count, [&](int done) { return m_decoded->read(bytes + done, count - done); });
}

int CBase64InStream::skip(int count)
{
    return deliver(count, [&](int done) { return m_decoded->skip(count - done); });
}

// A closing zero byte still in the source counts as not ended, so a read after a false answer may
// deliver 0 bytes.
bool CBase64InStream::isEndOfStream() const
{
    return m_decoded->isEndOfStream() && inner().isEndOfStream();
}

void CBase64InStream::decodeRestOfSource()
{
    const P<CMemoryIOStream> rest = createBase64Buffer(*m_memoryManager);
    rest->writeFrom(inner(), nullptr, kSourceReadSize);

    const P<IMemoryBlock> text = rest->getMemoryBlock();
    const std::uint8_t* begin = text->getData();
    // Puts the position back to 0. decode then fills the block directly, which does not move the
    // position.
    m_decoded->clear();
    decode({begin, std::find(begin, begin + text->getSize(), 0)}, *m_decoded->getMemoryBlock());
}

} // namespace orlo
