#pragma once

#include "core/text/String.h"

// Names for an entry that is built beside another to take its place, or that an entry is set aside under until an
// operation is through.
namespace orlo {

/// How many names a search for a free one beside an entry draws before it gives up.
inline constexpr int kAsideNameAttempts = 16;

/// "~", eight random hexadecimal digits and ".tmp". Another entry may have the name: the caller checks.
String makeAsideName();

/// Draws names until `claim(name)` answers true, having made the entry of that name, or having failed for a reason that
/// another name would not mend. It answers false for a name that another entry has, which is passed by: that entry
/// would be taken for the caller's own, and deleted with it. Answers whether a draw was claimed.
template <class Claim>
bool claimAsideName(Claim claim)
{
    for (int attempt = 0; attempt < kAsideNameAttempts; ++attempt) {
        if (claim(makeAsideName()))
            return true;
    }
    return false;
}

} // namespace orlo
