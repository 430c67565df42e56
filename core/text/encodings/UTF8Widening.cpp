#include "core/text/encodings/UTF8Widening.h"

#include "core/text/encodings/UTF16Codec.h"
#include "core/text/encodings/UTF8Codec.h"

#include <array>

namespace orlo {
namespace {

using Block = std::array<std::uint8_t, sizeof(std::uint64_t)>;
constexpr int kBlockSize = sizeof(Block);

/// Whether all eight bytes are ASCII and none is zero, by one test: a byte of 0x80 or more sets its top bit, and so
/// does subtracting one from a zero byte, while smaller bytes borrow nothing.
bool isPlainASCII(const std::uint8_t* in)
{
    constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101;
    constexpr std::uint64_t kTops = 0x8080'8080'8080'8080;
    const auto bytes = loadUnit<std::uint64_t>(in);
    return ((bytes | (bytes - kOnes)) & kTops) == 0;
}

} // namespace

WidenedText widenUTF8(const std::uint8_t* in, int byteLength, std::uint8_t* out)
{
    constexpr int kUnitSize = UTF16Codec::unitSize();
    const std::uint8_t* const end = in + byteLength;
    std::uint8_t* const start = out;
    int length = 0;
    while (in != end) {
        if (end - in >= kBlockSize && isPlainASCII(in)) {
            // A loop of fixed length over plain bytes, which the compiler turns into vector code.
            const Block block = loadUnit<Block>(in);
            for (int i = 0; i < kBlockSize; ++i)
                storeUnit<char16_t>(block[i], out + i * kUnitSize);
            in += kBlockSize;
            out += kBlockSize * kUnitSize;
            length += kBlockSize;
            continue;
        }

        const DecodedChar decoded = UTF8Codec::decode(in, static_cast<int>(end - in));
        if (decoded.size == 0) {
            ++in;
            continue;
        }
        if (decoded.value == 0)
            break;
        in += decoded.size;
        if (const int size = UTF16Codec::sizeOf(decoded.value); size != 0) {
            UTF16Codec::encode(decoded.value, out);
            out += size;
            ++length;
        }
    }
    return {static_cast<int>(out - start), length};
}

} // namespace orlo
