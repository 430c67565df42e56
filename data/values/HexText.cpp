#include "data/values/HexText.h"

#include "core/containers/RangeCheck.h"
#include "core/errors/CParseError.h"
#include "core/memory/IMemoryBlock.h"
#include "core/text/NumberText.h"

#include <span>
#include <string>
#include <string_view>

namespace orlo {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";

} // namespace

String bytesToHex(const void* data, int size)
{
    checkNotNegative(size, "bytesToHex");
    const std::span bytes(static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size));

    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes)
        hex += {kDigits[byte / kHexRadix], kDigits[byte % kHexRadix]};
    return String::fromCodePage(hex.c_str());
}

void hexToBytes(const String& hex, IMemoryBlock& block, int offset)
{
    checkNotNegative(offset, "hexToBytes");
    const auto count = static_cast<std::uint32_t>(hex->getLength() / 2);
    block.setSize(grownSize(offset, count));

    StringPos position = StringPos::begin;
    for (std::uint8_t& byte : std::span(block.getData() + offset, count)) {
        const std::optional value = readHexByte(hex, position);
        if (!value)
            throw CParseError("Error parsing hex data.");
        byte = *value;
    }
}

std::optional<std::uint8_t> readHexByte(const String& text, StringPos& position)
{
    const std::optional high = digitValue(text->nextChar(position), kHexRadix);
    const std::optional low = digitValue(text->nextChar(position), kHexRadix);
    if (!high || !low)
        return std::nullopt;
    return static_cast<std::uint8_t>(*high * kHexRadix + *low);
}

} // namespace orlo
