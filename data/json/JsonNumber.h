#pragma once

#include "core/memory/ObjectArena.h"
#include "data/variants/IVariant.h"

#include <cstdint>
#include <string_view>

namespace orlo {

/// A number as a JSON text spells it.
struct JsonNumber {
    /// Exponents beyond this may be given as this. No text has enough digits to make up for it.
    static constexpr std::int64_t kExponentLimit = std::int64_t{1} << 32;

    bool isNegative = false;
    std::string_view wholeDigits; ///< At least one, and no zero before others.
    std::string_view fractionDigits;
    std::int64_t exponent = 0;

    /// A whole number that fits, with no fraction but zeros and an exponent from -1 to 1, is an exact CVariantInt64.
    /// Any other is the nearest CVariantDouble. Either is made in `arena`. Throws CJsonParserError when it is too large
    /// for a double.
    P<IVariant> toVariant(ObjectArena& arena) const;
};

} // namespace orlo
