#pragma once

#include "core/text/TextView.h"
#include "core/text/algorithms/Match.h"

#include <cstdint>
#include <span>

namespace orlo {

// In UTF-16 a unit that is no surrogate is a character whatever surrounds it, and so is a high surrogate followed by a
// low one. A needle can therefore be looked for among the units, and only an unpaired surrogate, which decoding
// skips, calls for decoding.

/// Whether the text is UTF-16, in which findInUTF16() can look.
bool isUTF16(const TextView& text);

/// The first occurrence of a needle, which is not empty, from `from` on, as the direct search over code points finds
/// it. The match's needle is 0.
Match findInUTF16(const TextView& text, StringPos from, std::span<const char32_t> needle);

} // namespace orlo
