#pragma once

#include "core/text/String.h"

#include <cstdint>

namespace orlo {

class IMemoryBlock;

/// Two lower-case hexadecimal digits for each byte.
String bytesToHex(const void* data, int size);

/// Writes a byte for each pair of digits, from `offset` on, and ends the block there; an odd last character is ignored.
/// Throws CParseError at the first character that is no hexadecimal digit.
void hexToBytes(const String& hex, IMemoryBlock& block, int offset);

/// The byte that two hexadecimal digits of either case spell; -1 when one of them is no such digit.
int hexDigitsToByte(std::uint32_t high, std::uint32_t low);

} // namespace orlo
