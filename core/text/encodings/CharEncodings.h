#pragma once

#include "core/text/encodings/FixedWidthCodecs.h"
#include "core/text/encodings/TCharEncoding.h"
#include "core/text/encodings/UTF16Codec.h"
#include "core/text/encodings/UTF8Codec.h"

namespace orlo {

// The five encodings. Each has one instance, which its accessor in ICharEncoding.h hands out; there is no need to make
// another.

/// Units in the machine's byte order.
class CUTF16CharEncoding final : public TCharEncoding<UTF16Codec> {
public:
    std::uint32_t getId() const override;
    const char* getName() const override;

    /// Here alone a high surrogate counts as a start even without its partner.
    int getPrevCharOffset(const void* data, int byteLength, int offset) const override;
};

class CUTF32CharEncoding final : public TCharEncoding<UTF32Codec> {
public:
    std::uint32_t getId() const override;
    const char* getName() const override;
};

class CUTF8CharEncoding final : public TCharEncoding<UTF8Codec> {
public:
    std::uint32_t getId() const override;
    const char* getName() const override;
};

/// The system's ANSI code page. It cannot walk backward: those operations throw CMethodNotImplementedError.
class CCPCharEncoding final : public TCharEncoding<CodePageCodec> {
public:
    std::uint32_t getId() const override;
    const char* getName() const override;

    bool canDecodeBackward() const override;
    int getPrevCharOffset(const void* data, int byteLength, int offset) const override;
    int decodeCharBefore(char32_t& character, const void* data, int byteLength, int offset) const override;
    int decodePrevChar(char32_t& character, const void* data, int byteLength, int offset) const override;
    int decodeCharsBackward(char32_t* characters, int maxCount, int& count, const void* data, int byteLength,
                            int offset, int* offsets) const override;
};

class CLatin1CharEncoding final : public TCharEncoding<Latin1Codec> {
public:
    std::uint32_t getId() const override;
    const char* getName() const override;
};

} // namespace orlo
