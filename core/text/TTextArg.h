#pragma once

#include <concepts>

namespace orlo {

template <class T>
concept CodeUnit = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char32_t>;

/// A borrowed run of code units: UTF-16 for wchar_t, Latin-1 for char, UTF-32 for char32_t. The string operations
/// take their character sets in this form.
template <CodeUnit Char>
struct TTextArg {
    /// A length of -1 means zero-terminated.
    constexpr TTextArg(const Char* units, int unitCount = -1)
        : text(units)
        , length(unitCount)
    {
    }

    /// The length in code units, which is measured once and then kept.
    int measure() const
    {
        if (length < 0) {
            int units = 0;
            while (text && text[units] != 0)
                ++units;
            length = units;
        }
        return length;
    }

    const Char* text;
    mutable int length;
};

} // namespace orlo
