#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>

namespace orlo {

/// A character read from bytes. A size of 0 means that they are malformed or cut short.
struct DecodedChar {
    char32_t value = 0;
    int size = 0;
};

inline constexpr char32_t kMaxCodePoint = 0x10FFFF;

/// The rules of one encoding, in a form that loops can inline; ICharEncoding is the same behind virtual calls.
///
/// `decode` is given at least one code unit. `sizeOf` is 0 for a character that cannot be encoded, and `encode` is
/// called only for the others, with room for them.
template <class T>
concept Codec = requires(const T& codec, const std::uint8_t* in, std::uint8_t* out, char32_t character, int available)
{
    requires std::same_as<decltype(codec.unitSize()), int>;
    requires std::same_as<decltype(codec.decode(in, available)), DecodedChar>;
    requires std::same_as<decltype(codec.sizeOf(character)), int>;
    codec.encode(character, out);
};

/// ICharEncoding::decodeCharAt by a codec.
template <Codec C>
int decodeAt(const C& codec, char32_t& character, const void* data, int byteLength, int offset)
{
    if (offset < 0 || offset > byteLength - codec.unitSize())
        return -1;
    const DecodedChar decoded = codec.decode(static_cast<const std::uint8_t*>(data) + offset, byteLength - offset);
    if (decoded.size == 0)
        return -1;
    character = decoded.value;
    return offset + decoded.size;
}

/// ICharEncoding::encodeChar by a codec.
template <Codec C>
int encodeAt(const C& codec, char32_t character, void* buffer, int bufferSize, int offset)
{
    const int size = codec.sizeOf(character);
    if (size == 0 || offset < 0 || size > bufferSize - offset)
        return offset;
    codec.encode(character, static_cast<std::uint8_t*>(buffer) + offset);
    return offset + size;
}

/// Text from outside need not be aligned to its code units.
template <class Unit>
Unit loadUnit(const std::uint8_t* in)
{
    Unit unit;
    std::memcpy(&unit, in, sizeof unit);
    return unit;
}

template <class Unit>
void storeUnit(char32_t value, std::uint8_t* out)
{
    const auto unit = static_cast<Unit>(value);
    std::memcpy(out, &unit, sizeof unit);
}

} // namespace orlo
