#pragma once

#include "core/text/String.h"

#include <cstdint>
#include <optional>

namespace orlo {

inline constexpr int kDecimalRadix = 10;
inline constexpr int kHexRadix = 16;

/// None when the character is no digit of the radix.
std::optional<int> digitValue(char32_t character, int radix);

/// These read a text that is one integer from start to end, or throw CParseError. Digits above 9 are letters of either
/// case, and only the signed forms take a sign. A value that is too large wraps around.
int parseInt32(const String& text, int radix = kDecimalRadix);
std::uint32_t parseUInt32(const String& text, int radix = kDecimalRadix);
std::int64_t parseInt64(const String& text, int radix = kDecimalRadix);
std::uint64_t parseUInt64(const String& text, int radix = kDecimalRadix);

/// Gives the default for a text that is no integer.
int parseInt32(const String& text, int defaultValue, int radix);

/// The next three read the number with which a text begins, and store its length in `consumed` unless that is null.
/// They throw CParseError when there is none.

/// Digits alone. The low half of the result is their value in 32 bits.
std::uint64_t parseDigits(const String& text, int* consumed, int radix);

/// An optional sign, then digits. The low half of the result is their value in 32 bits.
std::int64_t parseIntegerPrefix(const String& text, int* consumed, int radix);

/// An optional sign, digits with an optional decimal point, and an optional exponent. The signs and the point of the
/// C locale in force count as well as "+", "-" and ".".
double parseDoublePrefix(const String& text, int* consumed);

/// Moves the cursor behind `text` when that stands at it and is not empty.
bool matchText(const char*& cursor, const char* text);

/// Whether the text is one or more decimal digits and nothing else.
bool isAllDigits(const String& text);

String int32ToString(int value);
String int64ToString(std::int64_t value);

/// As printf's "%g": at most six significant digits.
String doubleToString(double value);

} // namespace orlo
