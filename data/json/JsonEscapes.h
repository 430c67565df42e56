#pragma once

namespace orlo {

/// A character that JSON writes as a backslash and a letter.
struct JsonEscape {
    char character;
    char letter;
};

inline constexpr JsonEscape kJsonEscapes[] = {
    {'"', '"'}, {'\\', '\\'}, {'\b', 'b'}, {'\f', 'f'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'},
};

} // namespace orlo
