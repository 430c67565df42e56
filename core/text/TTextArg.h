#pragma once

#include <concepts>
#include <cstring>

namespace orlo {

template <class T>
concept CodeUnit = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char32_t>;

static_assert(sizeof(unsigned int) == sizeof(char32_t));

/// UTF-32 text also arrives as `unsigned int` units. What this gives is handed on only as the address of bytes, which
/// are copied out with memcpy, so no `unsigned int` is ever read as a `char32_t`.
inline const char32_t* asUTF32Units(const unsigned int* units)
{
    return static_cast<const char32_t*>(static_cast<const void*>(units));
}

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

    TTextArg(const unsigned int* units, int unitCount = -1) requires std::same_as<Char, char32_t>
        : TTextArg(asUTF32Units(units), unitCount)
    {
    }

    /// The length in code units, which is measured once and then kept.
    int measure() const
    {
        if (length < 0) {
            int units = 0;
            while (text && unitAt(units) != 0)
                ++units;
            length = units;
        }
        return length;
    }

    const Char* text;
    mutable int length;

private:
    Char unitAt(int index) const
    {
        Char unit{};
        std::memcpy(&unit, static_cast<const unsigned char*>(static_cast<const void*>(text)) + index * sizeof unit,
                    sizeof unit);
        return unit;
    }
};

} // namespace orlo
