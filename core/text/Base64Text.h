#pragma once

#include "core/memory/IMemoryManager.h"
#include "core/text/String.h"

#include <cstdint>
#include <string_view>

namespace orlo {

/// The standard alphabet of RFC 4648.
inline constexpr std::string_view base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Three bytes make a quad of four characters.
inline constexpr int kBase64QuadBytes = 3;
inline constexpr int kBase64QuadChars = 4;

/// The bytes as padded base64 text on one line. Throws CInvalidArgError for a negative length.
String base64Encode(const std::uint8_t* data, int length);

/// Decodes the whole quads of a text into a block from `manager`, or from the heap when that is null. Nothing is
/// checked: characters outside the alphabet give bytes too. Throws CInvalidArgError for a negative length.
P<IMemoryBlock> base64Decode(const char* text, int length, IMemoryManager* manager = nullptr);

/// Writes the four characters for three bytes.
void base64EncodeQuad(const std::uint8_t* bytes, char* quad);

/// Writes the four characters, padding included, for the last one or two bytes.
void base64EncodeTail(const std::uint8_t* bytes, char* quad, int remaining);

/// Writes three bytes for four characters, and returns how many of them count: 1, 2 or 3.
int base64DecodeQuad(const char* quad, std::uint8_t* bytes);

} // namespace orlo
