#pragma once

#include "core/text/String.h"

#include <iosfwd>
#include <string>

namespace orlo {

/// Returns the text as UTF-8 bytes.
std::string utf8(const String& text);

/// Shows a string in GoogleTest's messages.
void PrintTo(const String& text, std::ostream* out);

} // namespace orlo
