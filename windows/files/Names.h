#pragma once

#include "core/text/String.h"

namespace orlo {
class IURI;
}

// Making names and URIs for files. Those that ISystem offers are described there.
namespace orlo::win32 {

String makeValidFileName(const String& name, const String& replacement);
String makeValidPath(const String& path, const String& replacement, bool keepDriveColon);
P<IURI> rebaseURI(const IURI& uri, const IURI& fromBase, const IURI& toBase);

/// Eight random hexadecimal digits between the prefix and the suffix.
String makeRandomName(const String& prefix, const String& suffix);

} // namespace orlo::win32
