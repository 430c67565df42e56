#include "lumo2_plugins/audio/FilterBank.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace lumo2::samplerateconverter {
namespace {

/// Half of the filter's 16 taps, counted at the lower of the two rates.
constexpr int kZeroCrossings = 8;
constexpr double kKaiserBeta = 9.0;

int divideRoundingUp(int dividend, int divisor)
{
    return (dividend + divisor - 1) / divisor;
}

/// The modified Bessel function of the first kind and order zero, by its power series.
double besselI0(double x)
{
    constexpr double kPrecision = 1e-10;
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; term > kPrecision * sum; ++k) {
        term *= x * x / (4 * k * k);
        sum += term;
    }
    return sum;
}

/// The filter's response, up to a constant factor, at a distance in frames of the lower rate.
double windowedSinc(double distance)
{
    const double fromCentre = distance / kZeroCrossings;
    if (std::abs(fromCentre) >= 1.0)
        return 0.0;
    const double angle = std::numbers::pi * distance;
    const double sinc = distance == 0.0 ? 1.0 : std::sin(angle) / angle;
    return sinc * besselI0(kKaiserBeta * std::sqrt(1.0 - fromCentre * fromCentre));
}

} // namespace

FilterBank::FilterBank(int sourceRate, int targetRate)
    : m_reach(divideRoundingUp(kZeroCrossings * sourceRate, std::min(sourceRate, targetRate)))
    , m_rowLength(divideRoundingUp(2 * m_reach, kRowAlignment) * kRowAlignment)
    , m_rows(static_cast<std::size_t>(m_rowLength) * kPhaseCount)
{
    const double ratio = static_cast<double>(std::min(sourceRate, targetRate)) / sourceRate;
    std::vector<double> row(m_rowLength);
    auto next = m_rows.begin();
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        const double position = getCentre() + static_cast<double>(phase) / kPhaseCount;
        for (int column = 0; column < m_rowLength; ++column)
            row[column] = windowedSinc((column - position) * ratio);

        const double scale = -(1 << kFractionBits) / std::reduce(row.begin(), row.end());
        for (const double weight : row)
            *next++ = static_cast<std::int16_t>(std::lround(weight * scale));
    }
}

} // namespace lumo2::samplerateconverter
