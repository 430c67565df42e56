#pragma once

#include "core/text/String.h"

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

/// Reads the field whose "%" stands before `position`, and moves behind it. Throws CInvalidArgError for a malformed
/// one.
FormatField parseFormatField(const String& format, StringPos& position);

/// Throws the CInvalidArgError of a method that found `problem` in a format.
[[noreturn]] void throwFormatError(const char* problem, const String& format, const char* method);

/// The text of a field with its padding. The runtime library prints doubles and ASCII characters, in its locale.
std::string formatInteger(const FormatField& field, std::int64_t value, bool isSigned);
std::string formatDouble(const FormatField& field, double value);
std::string formatAscii(const FormatField& field, char character);
String formatString(const FormatField& field, const String& value);

} // namespace orlo
