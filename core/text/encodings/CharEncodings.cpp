#include "core/errors/CMethodNotImplementedError.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "core/text/ICharEncoding.h"
#include "core/text/encodings/FixedWidthCodecs.h"
#include "core/text/encodings/TCharEncoding.h"
#include "core/text/encodings/UTF16Codec.h"
#include "core/text/encodings/UTF8Codec.h"

namespace orlo {
namespace {

class CUTF16CharEncoding final : public TCharEncoding<UTF16Codec> {
public:
    std::uint32_t getId() const override { return kUTF16EncodingId; }
    const char* getName() const override { return "UTF-16"; }

    // Here alone a high surrogate counts as a start even without its partner.
    int getPrevCharOffset(const void* data, int byteLength, int offset) const override
    {
        for (int start = offset - kUnitSize; start >= 0; start -= kUnitSize) {
            if (hasUnitAt(byteLength, start) && !UTF16Codec::isLowSurrogate(loadUnit<char16_t>(bytes(data) + start)))
                return start;
        }
        return -1;
    }
};

class CUTF32CharEncoding final : public TCharEncoding<UTF32Codec> {
public:
    std::uint32_t getId() const override { return kUTF32EncodingId; }
    const char* getName() const override { return "UTF-32"; }
};

class CUTF8CharEncoding final : public TCharEncoding<UTF8Codec> {
public:
    std::uint32_t getId() const override { return kUTF8EncodingId; }
    const char* getName() const override { return "UTF-8"; }
};

class CCPCharEncoding final : public TCharEncoding<CodePageCodec> {
public:
    std::uint32_t getId() const override { return kCPEncodingId; }
    const char* getName() const override { return "CodePage"; }

    bool canDecodeBackward() const override { return false; }
    int getPrevCharOffset(const void*, int, int) const override { refuse(); }
    int decodeCharBefore(char32_t&, const void*, int, int) const override { refuse(); }
    int decodePrevChar(char32_t&, const void*, int, int) const override { refuse(); }
    int decodeCharsBackward(char32_t*, int, int&, const void*, int, int, int*) const override { refuse(); }

private:
    [[noreturn]] static void refuse() { throw CMethodNotImplementedError(); }
};

class CLatin1CharEncoding final : public TCharEncoding<Latin1Codec> {
public:
    std::uint32_t getId() const override { return kLatin1EncodingId; }
    const char* getName() const override { return "Latin-1"; }
};

template <class Encoding>
P<ICharEncoding> createEncoding()
{
    return newObject<Encoding>();
}

} // namespace

const P<ICharEncoding>& getUTF16Encoding()
{
    return globalObject<createEncoding<CUTF16CharEncoding>>();
}

const P<ICharEncoding>& getUTF32Encoding()
{
    return globalObject<createEncoding<CUTF32CharEncoding>>();
}

const P<ICharEncoding>& getUTF8Encoding()
{
    return globalObject<createEncoding<CUTF8CharEncoding>>();
}

const P<ICharEncoding>& getCPEncoding()
{
    return globalObject<createEncoding<CCPCharEncoding>>();
}

const P<ICharEncoding>& getLatin1Encoding()
{
    return globalObject<createEncoding<CLatin1CharEncoding>>();
}

int decodeUTF8Char(char32_t& character, const void* data, int byteLength, int offset)
{
    return decodeAt(UTF8Codec(), character, data, byteLength, offset);
}

int encodeUTF8Char(char32_t character, void* buffer, int bufferSize, int offset)
{
    return encodeAt(UTF8Codec(), character, buffer, bufferSize, offset);
}

} // namespace orlo
