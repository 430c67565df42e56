#pragma once

#include "core/text/String.h"

namespace orlo {

/// Returns the process-wide localiser's text for `key`, or `defaultText`. Placeholders are the caller's to replace.
String localize(const String& key, const String& defaultText);

} // namespace orlo
