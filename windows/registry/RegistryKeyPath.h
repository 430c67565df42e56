#pragma once

#include "core/text/String.h"

#include <windows.h>

namespace orlo::win32 {

/// The key's name in the registry's own namespace, such as "\REGISTRY\USER\S-1-5-21-...\Software\a". It is the same
/// whichever root, alias or view the key was reached by. Null where the system does not tell it.
String getRegistryKeyPath(HKEY key);

/// Whether the key named `path` is the one named `ancestor` or lies below it. Letter case plays no part, as it plays
/// none in the registry.
bool isRegistryPathWithin(const String& path, const String& ancestor);

} // namespace orlo::win32
