#pragma once

#include <cstdint>
#include <numbers>

namespace lumo2::samplerateconverter {

/// Adds two samples. Where both pull the same way their product is taken off, which keeps the sum within 16 bits.
constexpr std::int16_t mixSamples(std::int16_t a, std::int16_t b)
{
    if (a < 0 && b < 0)
        return static_cast<std::int16_t>(a + b + a * b / -INT16_MIN);
    if (a > 0 && b > 0)
        return static_cast<std::int16_t>(a + b - a * b / INT16_MAX);
    return static_cast<std::int16_t>(a + b);
}

/// Lowers a sample by 3 dB, truncating toward zero.
constexpr std::int16_t attenuated(std::int16_t sample)
{
    return static_cast<std::int16_t>(sample * (std::numbers::sqrt2 / 2));
}

} // namespace lumo2::samplerateconverter
