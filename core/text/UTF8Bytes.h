#pragma once

#include "core/text/String.h"

#include <string>
#include <string_view>

namespace orlo {

/// The text's characters, each in its shortest form. Unlike toUTF8String() it never passes on malformed bytes, so equal
/// texts give equal bytes, and the bytes sort as the texts do.
std::string toUTF8Bytes(const String& text);

/// A UTF-8 string with a copy of the bytes. Throws std::bad_alloc when they are too many for one.
String fromUTF8Bytes(std::string_view bytes);

/// Whether the bytes are UTF-8 as the Unicode standard defines it: characters in their shortest form, and no
/// surrogates, neither alone nor in pairs.
bool isWellFormedUTF8(std::string_view bytes);

} // namespace orlo
