#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orlo {

/// One field of a format text, such as "%-08.3f".
struct FormatField {
    enum class Kind { none, integer, floatingPoint, character, string };

    Kind kind = Kind::none;
    char conversion = 0;
    int width = 0;
    std::optional<int> precision;

    /// Given as "*", and not pushed yet.
    bool widthPending = false;
    bool precisionPending = false;

    bool zeroPad = false;
    bool leftAlign = false;
    bool alternate = false;
    bool plusSign = false;
    bool spaceSign = false;
};

/// The text of an integer field.
std::string formatInteger(const FormatField& field, std::int64_t value, bool isSigned);

/// The text of a floating-point field, as the runtime library prints it in its current locale.
std::string formatDouble(const FormatField& field, double value);

} // namespace orlo
