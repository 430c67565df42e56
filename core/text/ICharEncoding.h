#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"

#include <cstdint>

namespace orlo {

// An encoding's id spells four characters in memory order.
inline constexpr std::uint32_t kUTF16EncodingId = 0x36314655;  // "UF16"
inline constexpr std::uint32_t kUTF32EncodingId = 0x32334655;  // "UF32"
inline constexpr std::uint32_t kUTF8EncodingId = 0x38465455;   // "UTF8"
inline constexpr std::uint32_t kCPEncodingId = 0x47504443;     // "CDPG"
inline constexpr std::uint32_t kLatin1EncodingId = 0x3154414C; // "LAT1"

/// How code points are laid out in bytes. Stateless, and safe on any thread.
///
/// Offsets and sizes count bytes, and -1 as a result means "none". Nothing at or beyond `byteLength` is read. Strict
/// operations fail on a malformed character; lenient ones skip it.
class ICharEncoding : public virtual IBase {
public:
    virtual std::uint32_t getId() const = 0;
    virtual const char* getName() const = 0;
    virtual int getMaxCharSize() const = 0;

    /// Returns the offset behind the character, or `offset` when it cannot be encoded or does not fit.
    virtual int encodeChar(char32_t character, void* buffer, int bufferSize, int offset) const = 0;
    /// 0 when the character cannot be encoded.
    virtual int getEncodedSize(char32_t character) const = 0;

    /// Strict.
    virtual int getCharSizeAt(const void* data, int byteLength, int offset) const = 0;
    /// The well-formed characters from `offset` on.
    virtual int countChars(const void* data, int byteLength, int offset) const = 0;
    /// The bytes before the first zero code unit.
    virtual int getTerminatedLength(const void* data) const = 0;
    /// The offset behind the first `index` characters.
    virtual int getOffsetOfIndex(const void* data, int byteLength, int index) const = 0;
    /// The first offset from `offset` on at which a well-formed character starts.
    virtual int findCharStart(const void* data, int byteLength, int offset) const = 0;
    /// Strict; returns the offset behind the character.
    virtual int decodeCharAt(char32_t& character, const void* data, int byteLength, int offset) const = 0;
    /// Lenient; returns the offset behind the character.
    virtual int decodeNextChar(char32_t& character, const void* data, int byteLength, int offset) const = 0;

    /// When false, the four operations that walk backward throw CMethodNotImplementedError.
    virtual bool canDecodeBackward() const = 0;
    /// Where the character before `offset` starts.
    virtual int getPrevCharOffset(const void* data, int byteLength, int offset) const = 0;
    /// Strict: the character that ends exactly at `offset`. Returns its start.
    virtual int decodeCharBefore(char32_t& character, const void* data, int byteLength, int offset) const = 0;
    /// Lenient; returns the character's start.
    virtual int decodePrevChar(char32_t& character, const void* data, int byteLength, int offset) const = 0;

    /// Leniently decodes up to `maxCount` characters and returns the offset reached. `offsets`, unless null, receives
    /// where the decoding of each began.
    virtual int decodeChars(char32_t* characters, int maxCount, int& count, const void* data, int byteLength,
                            int offset, int* offsets) const = 0;
    /// The same towards the start; `offsets` receives where each character starts.
    virtual int decodeCharsBackward(char32_t* characters, int maxCount, int& count, const void* data, int byteLength,
                                    int offset, int* offsets) const = 0;
};

const P<ICharEncoding>& getUTF16Encoding();
const P<ICharEncoding>& getUTF32Encoding();
const P<ICharEncoding>& getUTF8Encoding();
/// The system's ANSI code page, one byte to a character.
const P<ICharEncoding>& getCPEncoding();
const P<ICharEncoding>& getLatin1Encoding();

/// The UTF-8 encoding's decodeCharAt and encodeChar.
int decodeUTF8Char(char32_t& character, const void* data, int byteLength, int offset);
int encodeUTF8Char(char32_t character, void* buffer, int bufferSize, int offset);

} // namespace orlo
