#pragma once

#include "core/text/IString.h"
#include "core/text/TextView.h"

namespace orlo {

class Pattern;

// Each measures first and then builds its string in one allocation. The result has the encoding of `text`, or is
// UTF-8 when that encoding lacks a character that is to be written.

/// `begin` and `end` must be positions of the text, in order.
P<IString> replaceRange(const TextView& text, StringPos begin, StringPos end, const TextView& with);

/// Null when nothing matches.
P<IString> replaceMatches(const TextView& text, const Pattern& pattern, const TextView& with);

enum class LetterCase { lower, upper };

/// Null when nothing changes.
P<IString> convertCase(const TextView& text, LetterCase target);

} // namespace orlo
