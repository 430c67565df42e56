#pragma once

#include "core/object/P.h"
#include "core/text/IString.h"

#include <compare>
#include <cstddef>
#include <utility>

namespace orlo {

struct NullTag {
    explicit NullTag() = default;
};

/// Makes a null String, which stands for "no value" and differs from the empty one only in isNull().
inline constexpr NullTag null{};

/// The value in which text is passed and kept: a counted handle to an immutable IString, whose operations are reached
/// through `->`. It always holds a string; a null pointer given to a constructor or factory makes a null string.
///
/// Narrow text is code-page text when a String is made from it, and Latin-1 when it is joined to or compared with one.
class String {
public:
    /// The empty string.
    String();
    String(NullTag);
    String(P<IString> string);
    String(const IString* string);

    /// Copies zero-terminated code-page, UTF-16 or UTF-32 text.
    template <CodeUnit Char>
    String(const Char* const& text)
        : String(copyOf(text))
    {
    }

    /// Copies zero-terminated UTF-32 text.
    String(const unsigned int* const& text)
        : String(asUTF32Units(text))
    {
    }

    /// Borrows a literal or a `constexpr` array. Any other array, such as a field of a record, is copied up to its
    /// terminator or its end.
    template <CodeUnit Char, std::size_t Size>
    String(const Char (&text)[Size])
        : String(fromArray(text, Size))
    {
    }

    String(const String&) = default;
    String& operator=(const String&) = default;
    ~String() = default;

    /// A handle that was moved from still holds some string.
    String(String&& other) noexcept
        : m_string(other.m_string)
    {
    }

    String& operator=(String&& other) noexcept
    {
        std::swap(m_string, other.m_string);
        return *this;
    }

    /// These copy their input. A length of -1 means up to the terminator.
    static String fromCodePage(const char* text, int byteLength = -1);
    static String fromLatin1(const char* text, int byteLength = -1);
    static String fromUTF8(const char* bytes, int byteLength = -1);
    static String fromUTF16(const unsigned char* bytes, int byteLength = -1);
    static String fromUTF32(const char32_t* units, int length = -1);
    static String fromUTF32(const unsigned int* units, int length = -1)
    {
        return fromUTF32(asUTF32Units(units), length);
    }
    static String fromWChars(const wchar_t* text, int length = -1);

    /// These take over a zero-terminated buffer that came from malloc.
    static String adoptCodePage(char* buffer);
    static String adoptWChars(wchar_t* buffer);

    /// Copies nothing: the caller keeps the units alive and unchanged for as long as the string lives.
    static String borrowWChars(const wchar_t* text, int length);

    /// A new UTF-16 string of the text before the first U+0000.
    static String wideFromUTF16(const unsigned char* bytes, int byteLength = -1);
    static String wideFromUTF8(const char* bytes, int byteLength = -1);

    /// Never null.
    IString* get() const { return m_string.get(); }
    IString* operator->() const { return get(); }
    IString& operator*() const { return *m_string; }
    operator const IString&() const { return *m_string; }

    String append(const String& text) const { return m_string->append(*text); }
    String append(const wchar_t* text) const { return m_string->append(text); }
    String append(const char* text) const { return m_string->append(text); }
    String prepend(const wchar_t* text) const { return m_string->prepend(text); }
    String prepend(const char* text) const { return m_string->prepend(text); }

    String operator+(const String& text) const { return append(text); }
    String operator+(const wchar_t* text) const { return append(text); }
    String operator+(const char* text) const { return append(text); }
    String& operator+=(const String& text) { return *this = append(text); }
    String& operator+=(const wchar_t* text) { return *this = append(text); }
    String& operator+=(const char* text) { return *this = append(text); }

    String replaceAll(const String& find, const String& with) const { return m_string->replaceAll(*find, *with); }
    String replaceAll(const char* find, const char* with) const { return m_string->replaceAll(find, with); }
    String replaceAll(const wchar_t* find, const wchar_t* with) const { return m_string->replaceAll(find, with); }
    String replace(StringPos at, int count, const String& text) const { return m_string->replace(at, count, *text); }
    String replace(StringPos at, int count, const wchar_t* text) const { return m_string->replace(at, count, text); }

    String substring(StringPos begin, StringPos end = StringPos::npos) const { return m_string->substring(begin, end); }
    String substring(int begin, int end = -1) const { return m_string->substring(begin, end); }
    String getTerminated() const { return m_string->getTerminated(); }
    String toLower() const { return m_string->toLower(); }
    String trim(char32_t character) const { return m_string->trim(character); }

    /// Texts compare by code point, whatever their encodings. A null string equals the empty one: ask isNull().
    bool operator==(const String& other) const { return m_string->equalsAt(*other); }
    bool operator==(const wchar_t* other) const { return m_string->equalsAt(other); }
    bool operator==(const char* other) const { return m_string->equalsAt(other); }
    bool operator==(NullTag) const = delete;
    std::strong_ordering operator<=>(const String& other) const { return m_string->compare(*other) <=> 0; }

private:
    static P<IString> copyOf(const char* text);
    static P<IString> copyOf(const wchar_t* text);
    static P<IString> copyOf(const char32_t* text);
    static P<IString> fromArray(const char* text, std::size_t size);
    static P<IString> fromArray(const wchar_t* text, std::size_t size);
    static P<IString> fromArray(const char32_t* text, std::size_t size);

    P<IString> m_string;
};

inline String operator+(const char* left, const String& right)
{
    return right.prepend(left);
}

inline String operator+(const wchar_t* left, const String& right)
{
    return right.prepend(left);
}

} // namespace orlo
