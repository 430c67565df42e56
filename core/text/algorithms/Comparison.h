#pragma once

#include "core/text/TextView.h"
#include "core/text/casing/CaseFolder.h"

#include <cstdint>

namespace orlo {

/// Orders at most `count` code points of each text, or all of them for -1. Returns -1, 0 or 1.
int compareTexts(const TextView& left, const TextView& right, int count, Case sensitivity);

bool textsEqual(const TextView& left, const TextView& right, int count, Case sensitivity);
bool hasPrefix(const TextView& text, const TextView& prefix, Case sensitivity);
bool hasSuffix(const TextView& text, const TextView& suffix, Case sensitivity);

std::uint32_t hashText(const TextView& text);

} // namespace orlo
