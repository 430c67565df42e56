/*
 * Converts between bytes and base64 text, a quad at a time. Encoding sizes the text first, writes
 * the full quads and then at most one padded tail. Decoding looks characters up in a table built
 * at compile time and packs the results, so the block's final size comes from the count each quad
 * reports.
 */
#include "core/text/Base64Text.h"

#include "core/containers/RangeCheck.h"
#include "core/memory/CMemoryBlock.h"

#include <array>
#include <cstdlib>
#include <new>

namespace orlo {

namespace {

constexpr char kPadding = '=';

/// The value of each character: its place in the alphabet, or all bits set when it has none.
constexpr auto kValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(0xFF);
    for (std::uint8_t value = 0; const char character : base64Alphabet)
        values[static_cast<std::uint8_t>(character)] = value++;
    return values;
}();

unsigned valueOf(char character)
{
    return kValues[static_cast<std::uint8_t>(character)];
}

} // namespace

void base64EncodeQuad(const std::uint8_t* bytes, char* quad)
{
    // The bytes 4D 61 6E join to 24 bits, which split into 19, 22, 5 and 46 and give "TWFu".
    const unsigned bits = unsigned{bytes[0]} << 16 | unsigned{bytes[1]} << 8 | bytes[2];
    quad[0] = base64Alphabet[bits >> 18];
    quad[1] = base64Alphabet[bits >> 12 & 0x3F];
    quad[2] = base64Alphabet[bits >> 6 & 0x3F];
    quad[3] = base64Alphabet[bits & 0x3F];
}

void base64EncodeTail(const std::uint8_t* bytes, char* quad, int remaining)
{
    // Missing bytes count as zero: a lone 4D gives 19 and 16, and the last two characters become
    // padding, "TQ==".
    const std::array<std::uint8_t, kBase64QuadBytes> filled{bytes[0], remaining > 1 ? bytes[1] : std::uint8_t{0}, 0};
    base64EncodeQuad(filled.data(), quad);
    if (remaining == 1)
        quad[2] = kPadding;
    quad[3] = kPadding;
}

int base64DecodeQuad(const char* quad, std::uint8_t* bytes)
{
    // Padding in the third place decides first: "TQ==" gives 1, "TWE=" gives 2.
    const int count = quad[2] == kPadding ? 1 : quad[3] == kPadding ? 2 : 3;
    const unsigned first = valueOf(quad[0]);
    const unsigned second = valueOf(quad[1]);
    const unsigned third = count > 1 ? valueOf(quad[2]) : 0;
    const unsigned fourth = count > 2 ? valueOf(quad[3]) : 0;

    // All three bytes are written whatever the count, so the target needs room for three.
    bytes[0] = static_cast<std::uint8_t>((first << 2) + (second >> 4 & 0x03));
    bytes[1] = static_cast<std::uint8_t>((second << 4) + (third >> 2 & 0x0F));
    bytes[2] = static_cast<std::uint8_t>((third << 6) + fourth);
    return count;
}

String base64Encode(const std::uint8_t* data, int length)
{
    checkNotNegative(length, "base64Encode");
    // Rounds up, in unsigned arithmetic so that a length near the int limit does not overflow: 4
    // bytes give (4 + 2) / 3 = 2 quads.
    const std::uint32_t quads = (static_cast<std::uint32_t>(length) + kBase64QuadBytes - 1) / kBase64QuadBytes;
    const int sizeWithTerminator = grownSize(1, quads * kBase64QuadChars);
    auto* const text = static_cast<char*>(std::malloc(static_cast<std::size_t>(sizeWithTerminator)));
    if (!text)
        throw std::bad_alloc();

    char* quad = text;
    for (; length >= kBase64QuadBytes; length -= kBase64QuadBytes, data += kBase64QuadBytes, quad += kBase64QuadChars)
        base64EncodeQuad(data, quad);
    if (length > 0)
        base64EncodeTail(data, quad, length);
    text[sizeWithTerminator - 1] = 0;
    return String::adoptCodePage(text);
}

P<IMemoryBlock> base64Decode(const char* text, int length, IMemoryManager* manager)
{
    checkNotNegative(length, "base64Decode");
    // One to three characters left over are ignored: a length of 10 gives 2 quads and room for 6
    // bytes.
    const int quads = length / kBase64QuadChars;
    const int room = quads * kBase64QuadBytes;
    P<IMemoryBlock> block = manager ? manager->allocate(room) : P<IMemoryBlock>(newObject<CMemoryBlock>(room));

    // Each quad follows the bytes that count, so padding in the middle, as in two joined texts, leaves no hole.
    std::uint8_t* const bytes = block->getData();
    int size = 0;
    for (int i = 0; i < quads; ++i, text += kBase64QuadChars)
        size += base64DecodeQuad(text, bytes + size);
    block->setSize(size);
    return block;
}

} // namespace orlo
