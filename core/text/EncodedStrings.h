/*
 * Ties each way of storing text to a class, so that the type chosen at construction decides how
 * the bytes are read. CCPString, CUTF8String and CLatin1String all take plain char data, and only
 * the class name tells them apart.
 */
#pragma once

#include "core/text/CString.h"

namespace orlo {

/// A CString whose constructors pick the encoding. A byte length of -1 means zero-terminated, and a length of -1 has
/// the code points counted.
template <class CodeUnitType, const P<ICharEncoding>& (&encoding)()>
class TEncodedString : public CString {
public:
    using Unit = CodeUnitType;

    // The byte length counts bytes even for wide units: L"ab" takes 4. Only a negative one marks
    // the data as terminated; counted data is not marked so, even if a zero follows it.
    TEncodedString(const Unit* data, int byteLength, int length = -1, BufferMode mode = BufferMode::copy)
        : CString(data, byteLength, length, byteLength < 0, *encoding(), mode)
    {
    }

    /// Transcodes.
    explicit TEncodedString(const IString& source)
        : CString(source, *encoding())
    {
    }
};

class CWCharString : public TEncodedString<wchar_t, getUTF16Encoding> {
public:
    using TEncodedString::TEncodedString;
};

/// UTF-16 that arrives as bytes.
class CUTF16String : public TEncodedString<unsigned char, getUTF16Encoding> {
public:
    using TEncodedString::TEncodedString;
};

class CCPString : public TEncodedString<char, getCPEncoding> {
public:
    using TEncodedString::TEncodedString;
};

class CUTF8String : public TEncodedString<char, getUTF8Encoding> {
public:
    using TEncodedString::TEncodedString;
};

// Does not inherit the base constructors, so it is built from units only and offers no
// transcoding.
class CUTF32String : public TEncodedString<char32_t, getUTF32Encoding> {
public:
    /// The length counts units.
    CUTF32String(const char32_t* units, int length, BufferMode mode = BufferMode::copy)
        : TEncodedString(units, byteLengthOf<char32_t>(length), length, mode)
    {
    }

    CUTF32String(const unsigned int* units, int length, BufferMode mode = BufferMode::copy)
        : CUTF32String(asUTF32Units(units), length, mode)
    {
    }
};

class CLatin1String : public TEncodedString<char, getLatin1Encoding> {
public:
    // One byte is one character here, so the byte length serves as the length too and nothing
    // needs counting. A -1 asks for both to be found.
    CLatin1String(const char* data, int byteLength, BufferMode mode = BufferMode::copy)
        : TEncodedString(data, byteLength, byteLength, mode)
    {
    }

    explicit CLatin1String(const IString& source)
        : TEncodedString(source)
    {
    }
};

} // namespace orlo
