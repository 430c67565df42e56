#pragma once

#include "core/text/String.h"

#include <vector>

#include <windows.h>

namespace orlo::win32 {

/// The key's name in the registry's own namespace, such as "\REGISTRY\USER\S-1-5-21-...\Software\a". It is the same
/// whichever root, alias or view the key was reached by. Null where the system does not tell it.
String getRegistryKeyPath(HKEY key);

/// Whether the key named `path` is the one named `ancestor` or lies below it. Letter case plays no part, as it plays
/// none in the registry.
bool isRegistryPathWithin(const String& path, const String& ancestor);

/// Whether copying the key named `path` would never end: reached through a link, it holds one of the keys that are
/// being copied, named in `copying`, or the key that they are copied into, named `target`. A name that is not known
/// (null) counts as no such key.
bool isRegistryLoop(const String& path, const std::vector<String>& copying, const String& target);

} // namespace orlo::win32
