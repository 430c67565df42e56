#include "core/containers/BoxedValues.h"

#include "core/object/Cast.h"

#include <cmath>
#include <concepts>
#include <limits>

namespace orlo {

namespace {

template <class To, class From>
To convert(From value)
{
    if constexpr (std::integral<To> && std::floating_point<From>) {
        using Limits = std::numeric_limits<To>;
        // Unlike the largest integer, the smallest is a power of two and so converts exactly.
        constexpr auto kLowest = static_cast<From>(Limits::min());
        if (std::isnan(value))
            return 0;
        if (value < kLowest)
            return Limits::min();
        if (value >= -kLowest)
            return Limits::max();
    }
    return static_cast<To>(value);
}

/// Takes the value from the first of the given kinds of box that the object is.
template <class Kind, class... OtherKinds, class Result>
Result unbox(const IBase* object, Result defaultValue)
{
    if (const Kind* box = cast<Kind>(object))
        return convert<Result>(box->get());
    if constexpr (sizeof...(OtherKinds) > 0)
        return unbox<OtherKinds...>(object, defaultValue);
    else
        return defaultValue;
}

} // namespace

bool valueToBool(const IBase* value, bool defaultValue)
{
    return unbox<IBool>(value, defaultValue);
}

int valueToInt(const IBase* value, int defaultValue)
{
    return unbox<IInt, IInt64, IDouble, IFloat>(value, defaultValue);
}

std::int64_t valueToInt64(const IBase* value, std::int64_t defaultValue)
{
    return unbox<IInt64, IDouble, IInt, IFloat>(value, defaultValue);
}

float valueToFloat(const IBase* value, float defaultValue)
{
    return unbox<IFloat, IDouble, IInt64, IInt>(value, defaultValue);
}

double valueToDouble(const IBase* value, double defaultValue)
{
    return unbox<IDouble, IFloat, IInt64, IInt>(value, defaultValue);
}

} // namespace orlo
