#pragma once

#include "core/text/StringConversions.h"

#include <string_view>

namespace orlo::win32 {

/// A string as Windows takes it: terminated UTF-16, valid while this object lives. The null string reads as empty.
class WideText {
public:
    explicit WideText(const String& text)
        : m_text(toWCharString(text))
    {
    }

    const wchar_t* get() const { return static_cast<const wchar_t*>(m_text->getData()); }
    /// The code units, without the terminator.
    std::wstring_view view() const { return {get(), m_text->getByteLength() / sizeof(wchar_t)}; }

private:
    String m_text;
};

/// Whether UTF-16 holds each character of the text. A surrogate that a UTF-8 or UTF-32 string holds as a character of
/// its own, as the escapes of a URI can spell one, drops out on the way.
inline bool isWholeInUTF16(const String& text)
{
    return toWCharString(text)->getLength() == text->getLength();
}

/// Whether Windows, which reads a name up to its first zero unit, is handed the text that the string compares as: no
/// zero stands in it, and it is whole in UTF-16.
inline bool reachesWindowsWhole(const String& text)
{
    return text->find(U'\0') == StringPos::npos && isWholeInUTF16(text);
}

/// The way back: a copy of exactly these code units.
inline String fromWideText(std::wstring_view text)
{
    return text.empty() ? String() : String::fromWChars(text.data(), static_cast<int>(text.size()));
}

} // namespace orlo::win32
