#pragma once

#include "core/text/String.h"

#include <cstdint>
#include <optional>

namespace orlo {

class IMemoryBlock;

/// Two lower-case hexadecimal digits for each byte.
String bytesToHex(const void* data, int size);

/// Writes a byte for each pair of digits, from `offset` on, and ends the block there; an odd last character is ignored.
/// Throws CParseError at the first character that is no hexadecimal digit.
void hexToBytes(const String& hex, IMemoryBlock& block, int offset);

/// Steps over two characters and gives the byte that they spell; nothing unless both are hexadecimal digits.
std::optional<std::uint8_t> readHexByte(const String& text, StringPos& position);

} // namespace orlo
