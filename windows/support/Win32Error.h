#pragma once

#include "core/text/String.h"

#include <cstdint>

namespace orlo::win32 {

/// Windows' own words for an error code, without the closing line break; empty when it has none.
String systemErrorText(std::uint32_t code);

/// Throws CFileNotFoundError for a missing file or path, naming `subject` when that is a URI, and for every other
/// code a CError that carries the system's text.
[[noreturn]] void throwWin32Error(std::uint32_t code, const IBase* subject = nullptr);

/// The same with a description of the caller's, in which "%ERRORDESC%" stands for the system's text. A missing
/// file or path takes the description as it is. The null string means no description.
[[noreturn]] void throwWin32Error(std::uint32_t code, const String& description, const IBase* subject = nullptr);

} // namespace orlo::win32
