#pragma once

#include "core/text/String.h"

// Names for an entry that is built beside another to take its place, or that an entry is set aside under until an
// operation is through.
namespace orlo {

/// How many names a search for a free one beside an entry draws before it gives up.
inline constexpr int kAsideNameAttempts = 16;

/// "~", eight random hexadecimal digits and ".tmp". Another entry may have the name: the caller checks.
String makeAsideName();

} // namespace orlo
