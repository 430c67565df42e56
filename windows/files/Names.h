#pragma once

#include "core/text/String.h"

#include <cstdint>

namespace orlo {
class IURI;
}

// Making names and URIs for files. Those that ISystem offers are described there.
namespace orlo::win32 {

String makeValidFileName(const String& name, const String& replacement);
String makeValidPath(const String& path, const String& replacement, bool keepDriveColon);
P<IURI> rebaseURI(const IURI& uri, const IURI& fromBase, const IURI& toBase);

/// The number as eight hexadecimal digits between the prefix and the suffix.
String makeNumberedName(const String& prefix, std::uint32_t number, const String& suffix);

/// Such a name of the next random number.
String makeRandomName(const String& prefix, const String& suffix);

} // namespace orlo::win32
