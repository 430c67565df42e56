/*
 * Supplies what sets the encodings apart beyond their codecs: ids and names, UTF-16's own step
 * backward, and the code page's refusal to step backward at all. The accessors hand out shared
 * instances obtained through globalObject(). decodeUTF8Char() and encodeUTF8Char() go straight to
 * the codec and need no such instance.
 */
#include "core/text/encodings/CharEncodings.h"

#include "core/errors/CMethodNotImplementedError.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "core/text/encodings/Surrogates.h"

namespace orlo {

// isUTF16() compares this id before units are read directly from the text, so no encoding with
// another layout may share it.
std::uint32_t CUTF16CharEncoding::getId() const
{
    return kUTF16EncodingId;
}

const char* CUTF16CharEncoding::getName() const
{
    return "UTF-16";
}

// Steps back over low surrogates to the nearest other unit, or returns -1 when there is none. With
// D83D DE00 in bytes 0 to 3 and offset 4, the unit at 2 is low and is passed over, so the result
// is 0. Unpaired low surrogates are passed over likewise.
int CUTF16CharEncoding::getPrevCharOffset(const void* data, int byteLength, int offset) const
{
    for (int start = offset - kUnitSize; start >= 0; start -= kUnitSize) {
        if (hasUnitAt(byteLength, start) && !isLowSurrogate(loadUnit<char16_t>(bytes(data) + start)))
            return start;
    }
    return -1;
}

std::uint32_t CUTF32CharEncoding::getId() const
{
    return kUTF32EncodingId;
}

const char* CUTF32CharEncoding::getName() const
{
    return "UTF-32";
}

std::uint32_t CUTF8CharEncoding::getId() const
{
    return kUTF8EncodingId;
}

const char* CUTF8CharEncoding::getName() const
{
    return "UTF-8";
}

std::uint32_t CCPCharEncoding::getId() const
{
    return kCPEncodingId;
}

const char* CCPCharEncoding::getName() const
{
    return "CodePage";
}

// Callers can ask this first; the four backward operations below throw whatever their arguments.
bool CCPCharEncoding::canDecodeBackward() const
{
    return false;
}

int CCPCharEncoding::getPrevCharOffset(const void*, int, int) const
{
    throw CMethodNotImplementedError();
}

int CCPCharEncoding::decodeCharBefore(char32_t&, const void*, int, int) const
{
    throw CMethodNotImplementedError();
}

int CCPCharEncoding::decodePrevChar(char32_t&, const void*, int, int) const
{
    throw CMethodNotImplementedError();
}

int CCPCharEncoding::decodeCharsBackward(char32_t*, int, int&, const void*, int, int, int*) const
{
    throw CMethodNotImplementedError();
}

std::uint32_t CLatin1CharEncoding::getId() const
{
    return kLatin1EncodingId;
}

const char* CLatin1CharEncoding::getName() const
{
    return "Latin-1";
}

namespace {

// Each instantiation is a function of its own, which gives globalObject() a different template
// argument for each encoding.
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
