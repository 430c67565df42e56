#pragma once

#include "core/memory/IMemoryBlock.h"
#include "core/text/String.h"

#include <cstdint>
#include <variant>

namespace orlo {

/// A value as the setters of IValueStore take it, each kind by its own setter.
using StoredValue = std::variant<String, int, std::int64_t, bool, double, P<IMemoryBlock>>;

} // namespace orlo
