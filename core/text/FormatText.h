#pragma once

#include "core/text/CStringFormat.h"

#include <type_traits>

namespace orlo {

/// CStringFormat in one call, for integers, floating-point numbers and texts: `formatText("%s (%d)", text, code)`.
template <class... Values>
String formatText(const String& pattern, const Values&... values)
{
    CStringFormat format(pattern);
    [[maybe_unused]] const auto push = [&format]<class Value>(const Value& value) {
        if constexpr (std::is_integral_v<Value>)
            format.doInt(static_cast<std::int64_t>(value), std::is_signed_v<Value>);
        else if constexpr (std::is_floating_point_v<Value>)
            format.doDouble(value);
        else
            format.doString(value);
    };
    (push(values), ...);
    return format.getResult();
}

} // namespace orlo
