#include "lumo2_plugins/audio/Resampler.h"

#include <algorithm>

#include <emmintrin.h>

namespace lumo2::samplerateconverter {
namespace {

/// A distance in phases, with `kSubPhaseBits` binary places: one addition steps it, where ticks need a division.
using FixedPoint = std::uint64_t;
constexpr int kSubPhaseBits = 32;

/// Output frames between two returns to the exact position. Each step rounds up by less than one binary place, and
/// over a run that stays below one tick, so every frame gets the phase that exact arithmetic gives it.
constexpr std::size_t kRunLength = 2048;
static_assert(kRunLength * FixedPoint{Resampler::kMaxRate} < FixedPoint{1} << kSubPhaseBits);

constexpr int kVectorLength = sizeof(__m128i) / sizeof(std::int16_t);
static_assert(FilterBank::kRowAlignment % kVectorLength == 0);

FixedPoint toFixedPoint(std::int64_t ticks, std::int64_t ticksPerPhase)
{
    return ((ticks << kSubPhaseBits) + ticksPerPhase - 1) / ticksPerPhase;
}

__m128i load(const std::int16_t* samples)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples));
}

/// Gives the totals of four vectors, one in each lane.
__m128i sumLanes(__m128i a, __m128i b, __m128i c, __m128i d)
{
    const __m128i ab = _mm_add_epi32(_mm_unpacklo_epi32(a, b), _mm_unpackhi_epi32(a, b));
    const __m128i cd = _mm_add_epi32(_mm_unpacklo_epi32(c, d), _mm_unpackhi_epi32(c, d));
    return _mm_add_epi32(_mm_unpacklo_epi64(ab, cd), _mm_unpackhi_epi64(ab, cd));
}

/// Rounds and saturates four sums over negated coefficients to samples, in the lower half of the result.
__m128i toSamples(__m128i negatedSums)
{
    const __m128i half = _mm_set1_epi32(1 << (FilterBank::kFractionBits - 1));
    const __m128i rounded = _mm_srai_epi32(_mm_sub_epi32(half, negatedSums), FilterBank::kFractionBits);
    return _mm_packs_epi32(rounded, rounded);
}

/// `Length` is `int`, or an integral constant with which the compiler unrolls the loop over a row.
template <class Length>
void filterRun(const std::int16_t* rows, Length rowLength, const std::int16_t* input, FixedPoint position,
               FixedPoint step, std::span<std::int16_t> output)
{
    const auto nextProducts = [&] {
        const auto phases = static_cast<std::size_t>(position >> kSubPhaseBits);
        position += step;
        const std::int16_t* window = input + phases / FilterBank::kPhaseCount;
        const std::int16_t* row = rows + phases % FilterBank::kPhaseCount * rowLength;
        __m128i products = _mm_setzero_si128();
        for (int column = 0; column < rowLength; column += kVectorLength)
            products = _mm_add_epi32(products, _mm_madd_epi16(load(window + column), load(row + column)));
        return products;
    };

    std::size_t done = 0;
    for (; done + 4 <= output.size(); done += 4) {
        const __m128i a = nextProducts();
        const __m128i b = nextProducts();
        const __m128i c = nextProducts();
        const __m128i d = nextProducts();
        _mm_storeu_si64(&output[done], toSamples(sumLanes(a, b, c, d)));
    }
    for (; done < output.size(); ++done) {
        const __m128i a = nextProducts();
        _mm_storeu_si16(&output[done], toSamples(sumLanes(a, a, a, a)));
    }
}

void filterRun(const FilterBank& bank, const std::int16_t* input, FixedPoint position, FixedPoint step,
               std::span<std::int16_t> output)
{
    constexpr std::integral_constant<int, 16> kUpsampling;
    constexpr std::integral_constant<int, 32> kHalving;
    if (bank.getRowLength() == kUpsampling)
        filterRun(bank.getRows(), kUpsampling, input, position, step, output);
    else if (bank.getRowLength() == kHalving)
        filterRun(bank.getRows(), kHalving, input, position, step, output);
    else
        filterRun(bank.getRows(), bank.getRowLength(), input, position, step, output);
}

} // namespace

Resampler::Resampler(int sourceRate, int targetRate)
    : m_bank(sourceRate, targetRate)
    , m_ticksPerPhase(targetRate)
    , m_ticksPerInputFrame(std::int64_t{targetRate} * FilterBank::kPhaseCount)
    , m_ticksPerOutputFrame(std::int64_t{sourceRate} * FilterBank::kPhaseCount)
    , m_position(m_ticksPerPhase / 2) // so that truncation picks the nearest phase
{
}

std::int64_t Resampler::countOutput(int inputFrames) const
{
    const std::int64_t ticksLeft = (inputFrames - m_bank.getRowLength() + 1) * m_ticksPerInputFrame - m_position;
    return ticksLeft > 0 ? (ticksLeft + m_ticksPerOutputFrame - 1) / m_ticksPerOutputFrame : 0;
}

void Resampler::resample(const std::int16_t* input, std::span<std::int16_t> output) const
{
    const FixedPoint step = toFixedPoint(m_ticksPerOutputFrame, m_ticksPerPhase);
    for (std::size_t done = 0; done < output.size(); done += kRunLength) {
        const std::int64_t start = m_position + static_cast<std::int64_t>(done) * m_ticksPerOutputFrame;
        filterRun(m_bank, input + start / m_ticksPerInputFrame,
                  toFixedPoint(start % m_ticksPerInputFrame, m_ticksPerPhase), step,
                  output.subspan(done, std::min(kRunLength, output.size() - done)));
    }
}

int Resampler::advance(int outputFrames)
{
    const std::int64_t end = m_position + outputFrames * m_ticksPerOutputFrame;
    m_position = end % m_ticksPerInputFrame;
    return static_cast<int>(end / m_ticksPerInputFrame);
}

} // namespace lumo2::samplerateconverter
