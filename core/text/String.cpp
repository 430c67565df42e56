/*
 * Builds the counted string behind a String handle from raw pointers, buffers and arrays. The
 * plain factories and copyOf() go through make(), which answers a null pointer with a shared null
 * string, and adopt() adds the transfer of a malloc buffer to that. Arrays take borrowOrCopy()
 * instead, which decides whether the characters need a copy. The wide factories end in a fresh
 * UTF-16 string of their own.
 */
#include "core/text/String.h"

#include "core/platform/StaticData.h"
#include "core/text/SharedStrings.h"
#include "core/text/StringConversions.h"
#include "core/text/encodings/UTF8Widening.h"

#include <algorithm>
#include <cstdlib>

namespace orlo {
namespace {

using BufferMode = CString::BufferMode;

template <class StringClass, class... Args>
P<IString> make(const typename StringClass::Unit* text, Args... args)
{
    // The pointer is tested before any length is looked at, so null with a length of 5 still gives
    // the null string.
    if (!text)
        return getNullString<StringClass>();
    return newObject<StringClass>(text, args...);
}

template <class StringClass>
P<IString> adopt(typename StringClass::Unit* buffer)
{
    // Should make() throw, the guard frees the buffer, so the caller has given it up either way.
    TextBuffer guard(buffer);
    P<IString> string = make<StringClass>(buffer, -1, -1, BufferMode::adopt);
    // The string frees the buffer from here on; a guard that still held it would free it a second
    // time.
    static_cast<void>(guard.release());
    return string;
}

/// A literal and a field of a const record have the same type; only where they lie tells which outlives the string.
template <CodeUnit Char>
P<IString> borrowOrCopy(const Char* array, std::size_t size, ICharEncoding& encoding)
{
    // The search stops at the array's end, so an array without a terminator is not read past.
    // "abc" has size 4 and its zero at 3, which gives three units.
    const Char* const end = std::find(array, array + size, Char());
    // An array filled to its last unit has no terminator to borrow along with it, so it is copied
    // even when it lies in static data.
    const bool isLiteral = end != array + size && isReadOnlyStatic(array);
    return newObject<CString>(array, byteLengthOf<Char>(static_cast<int>(end - array)), -1, true, encoding,
                              isLiteral ? BufferMode::borrow : BufferMode::copy);
}

String wideUpToZero(const String& text)
{
    // Going through a bare pointer drops the known length, so the String constructor copies only
    // up to the first zero. A null string skips that route and stays null.
    return text->isNull() ? toWCharString(text) : static_cast<const wchar_t*>(toWCharString(text)->getData());
}

} // namespace

String::String()
    : m_string(getEmptyString())
{
}

String::String(NullTag)
    : m_string(getNullString())
{
}

String::String(P<IString> string)
    : m_string(std::move(string))
{
    // get() and the operators dereference without a test, so a null pointer must not stay in the
    // handle.
    if (!m_string)
        m_string = getNullString();
}

// Nothing can change a string, so constness protects nothing here.
String::String(const IString* string)
    : String(P<IString>(const_cast<IString*>(string)))
{
}

String String::fromCodePage(const char* text, int byteLength)
{
    return make<CCPString>(text, byteLength);
}

String String::fromLatin1(const char* text, int byteLength)
{
    return make<CLatin1String>(text, byteLength);
}

String String::fromUTF8(const char* bytes, int byteLength)
{
    return make<CUTF8String>(bytes, byteLength);
}

String String::fromUTF16(const unsigned char* bytes, int byteLength)
{
    return make<CUTF16String>(bytes, byteLength);
}

String String::fromUTF32(const char32_t* units, int length)
{
    return make<CUTF32String>(units, length);
}

String String::fromWChars(const wchar_t* text, int length)
{
    // Callers count units but the string class counts bytes: with two-byte units, 5 becomes 10,
    // while -1 stays -1.
    return make<CWCharString>(text, byteLengthOf<wchar_t>(length));
}

String String::adoptCodePage(char* buffer)
{
    return adopt<CCPString>(buffer);
}

String String::adoptWChars(wchar_t* buffer)
{
    return adopt<CWCharString>(buffer);
}

String String::borrowWChars(const wchar_t* text, int length)
{
    return make<CWCharString>(text, byteLengthOf<wchar_t>(length), -1, BufferMode::borrow);
}

String String::wideFromUTF16(const unsigned char* bytes, int byteLength)
{
    return wideUpToZero(fromUTF16(bytes, byteLength));
}

String String::wideFromUTF8(const char* bytes, int byteLength)
{
    if (!bytes)
        return getNullString<CWCharString>();

    // One pass into room for the longest result, a unit for each byte, which is then given back where it was far too
    // much: text that is mostly ASCII needs all of it.
    const int size = byteLength < 0 ? getUTF8Encoding()->getTerminatedLength(bytes) : byteLength;
    constexpr int kUnitSize = sizeof(wchar_t);
    // The product is taken in 64 bits, so a size that no int can hold reaches allocateText()
    // intact and is refused there.
    TextBuffer buffer = allocateText(std::int64_t{size} * kUnitSize, kUnitSize);
    auto* units = static_cast<std::uint8_t*>(buffer.get());
    const WidenedText wide = widenUTF8(reinterpret_cast<const std::uint8_t*>(bytes), size, units);
    // allocateText() put its zeros behind the full room; a shorter result needs its own directly
    // behind its last unit.
    std::fill_n(units + wide.byteLength, terminatorSize(kUnitSize), 0);
    // True when less than half of two-byte room is used. Nine bytes that hold three characters of
    // three bytes each widen to 6, so the block shrinks from 21 bytes to 9; nine ASCII bytes widen
    // to 18 and stay.
    if (wide.byteLength < size) {
        // When realloc fails the old block remains valid and owned by the buffer, and the string
        // simply keeps the larger one.
        if (void* smaller = std::realloc(units, wide.byteLength + terminatorSize(kUnitSize))) {
            // realloc has already disposed of the old block, so the buffer must let go of it
            // before reset(), which would free it again.
            static_cast<void>(buffer.release());
            buffer.reset(smaller);
            units = static_cast<std::uint8_t*>(smaller);
        }
    }
    return newObject<CString>(std::move(buffer), TextView(units, wide.byteLength, wide.length, *getUTF16Encoding()))
        .get();
}

P<IString> String::copyOf(const char* text)
{
    return make<CCPString>(text, -1);
}

P<IString> String::copyOf(const wchar_t* text)
{
    return make<CWCharString>(text, -1);
}

P<IString> String::copyOf(const char32_t* text)
{
    return make<CUTF32String>(text, -1);
}

P<IString> String::fromArray(const char* text, std::size_t size)
{
    return borrowOrCopy(text, size, *getCPEncoding());
}

P<IString> String::fromArray(const wchar_t* text, std::size_t size)
{
    return borrowOrCopy(text, size, *getUTF16Encoding());
}

P<IString> String::fromArray(const char32_t* text, std::size_t size)
{
    return borrowOrCopy(text, size, *getUTF32Encoding());
}

} // namespace orlo
