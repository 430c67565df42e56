#pragma once

#include "core/text/ICharEncoding.h"
#include "core/text/StringPos.h"
#include "core/text/TTextArg.h"

#include <cstdint>

namespace orlo {

class IString;
class String;

/// Keeps -1, "up to the terminator", as it is.
template <CodeUnit Char>
constexpr int byteLengthOf(int unitCount)
{
    return unitCount < 0 ? -1 : unitCount * static_cast<int>(sizeof(Char));
}

/// Borrowed text in some encoding: the one form to which the string algorithms reduce every kind of argument.
struct TextView {
    /// A byte length of -1 is measured up to the terminator, and a length of -1 is counted.
    TextView(const void* bytes, int byteCount, int charCount, ICharEncoding& charEncoding);
    TextView(const IString& string);
    TextView(const String& string);

    /// Zero-terminated UTF-16 and Latin-1; null reads as empty.
    TextView(const wchar_t* text);
    TextView(const char* text);

    explicit TextView(const TTextArg<wchar_t>& text);
    explicit TextView(const TTextArg<char>& text);
    explicit TextView(const TTextArg<char32_t>& text);

    /// Borrows the variable.
    static TextView ofChar(const char32_t& character) { return TextView(TTextArg(&character, 1)); }

    /// Whether each code unit is one character, so that an index and an offset are a multiplication apart.
    bool isFlat() const { return std::int64_t{length} * unitSize == byteLength; }

    /// Leaves out the bytes of a last code unit that was cut short.
    StringPos end() const { return {length, byteLength & -unitSize}; }

    bool contains(StringPos position) const
    {
        return position.index >= 0 && position.index <= length && position.byteOffset >= 0
            && position.byteOffset <= byteLength;
    }

    /// Takes npos, and any other position outside the text, for its end.
    StringPos clamp(StringPos position) const { return contains(position) ? position : end(); }

    /// As IString::getPosition and IString::movePosition.
    StringPos positionOf(int index) const;
    StringPos move(StringPos position, int delta) const;

    /// The text between two of its positions.
    TextView between(StringPos begin, StringPos end) const;
    TextView tail(StringPos from) const { return between(clamp(from), end()); }

    const std::uint8_t* data;
    int byteLength;
    int length; ///< In code points.
    int unitSize;
    ICharEncoding* encoding;
};

} // namespace orlo
