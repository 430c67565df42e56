#pragma once

#include "core/text/TextView.h"

#include <span>

namespace orlo {

// In UTF-16 a unit that is no surrogate is a character whatever surrounds it, so a search can pass over most of a
// text without decoding it.

/// Whether the text is UTF-16 and the needle begins with a character of one unit.
bool canScanUTF16(const TextView& text, std::span<const char32_t> needle);

/// The first place from `from` on at which the needle may occur, or npos. The caller still has to verify it.
StringPos scanUTF16(const TextView& text, StringPos from, std::span<const char32_t> needle);

} // namespace orlo
