#pragma once

namespace orlo {

/// A place in one particular string. It carries both coordinates so that an operation given one never rescans.
struct StringPos {
    int index = 0;      ///< In code points.
    int byteOffset = 0; ///< Where decoding of that code point begins.

    static const StringPos begin;
    /// "Not found" as a result, the end of the text as an argument.
    static const StringPos npos;

    friend constexpr bool operator==(StringPos, StringPos) = default;
};

inline constexpr StringPos StringPos::begin{0, 0};
inline constexpr StringPos StringPos::npos{-1, -1};

} // namespace orlo
