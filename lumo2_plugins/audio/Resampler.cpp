#include "lumo2_plugins/audio/Resampler.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <type_traits>

#include <emmintrin.h>

namespace lumo2::samplerateconverter {
namespace {

/// Output frames whose taps are worked out at a time, for all channels, where they do not repeat soon.
constexpr int kRunLength = 512;

/// The longest period of output frames whose taps are kept, and the least length of a cycle of them.
constexpr int kMaxPeriod = 8192;
constexpr int kMinCycleLength = 256;

constexpr int kVectorLength = sizeof(__m128i) / sizeof(std::int16_t);
static_assert(FilterBank::kRowAlignment == kVectorLength);

__m128i load(const std::int16_t* samples)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples));
}

__m128i loadAligned(const std::int16_t* coefficients)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(coefficients));
}

/// Adds the lanes of two vectors pairwise: [a0 + a2, b0 + b2, a1 + a3, b1 + b3].
__m128i addHalves(__m128i a, __m128i b)
{
    return _mm_add_epi32(_mm_unpacklo_epi32(a, b), _mm_unpackhi_epi32(a, b));
}

/// Completes two `addHalves` into the totals of their four vectors, one in each lane.
__m128i addQuarters(__m128i ab, __m128i cd)
{
    return _mm_add_epi32(_mm_unpacklo_epi64(ab, cd), _mm_unpackhi_epi64(ab, cd));
}

/// Gives the totals of four vectors, one in each lane.
__m128i sumLanes(__m128i a, __m128i b, __m128i c, __m128i d)
{
    return addQuarters(addHalves(a, b), addHalves(c, d));
}

/// Rounds four sums over negated coefficients to the scale of samples.
__m128i round(__m128i negatedSums)
{
    const __m128i half = _mm_set1_epi32(1 << (FilterBank::kFractionBits - 1));
    return _mm_srai_epi32(_mm_sub_epi32(half, negatedSums), FilterBank::kFractionBits);
}

/// Rounds and saturates four sums over negated coefficients to samples, in the lower half of the result.
__m128i toSamples(__m128i negatedSums)
{
    const __m128i rounded = round(negatedSums);
    return _mm_packs_epi32(rounded, rounded);
}

/// The products of a window and a row, in lanes that add up to the filtered sample.
template <class Length>
__m128i products(const std::int16_t* window, const std::int16_t* row, Length rowLength)
{
    __m128i sum = _mm_setzero_si128();
    for (int column = 0; column < rowLength; column += kVectorLength)
        sum = _mm_add_epi32(sum, _mm_madd_epi16(load(window + column), loadAligned(row + column)));
    return sum;
}

/// Filters one channel. `Length` is `int`, or an integral constant with which the compiler unrolls the rows.
template <class Length>
void filterChannel(Length rowLength, std::span<const Tap> taps, const std::int16_t* input, std::int16_t* output)
{
    const auto filter = [&](std::size_t frame) {
        return products(input + taps[frame].frame, taps[frame].row, rowLength);
    };
    std::size_t done = 0;
    for (; done + 4 <= taps.size(); done += 4) {
        const __m128i sums = sumLanes(filter(done), filter(done + 1), filter(done + 2), filter(done + 3));
        _mm_storeu_si64(output + done, toSamples(sums));
    }
    for (; done < taps.size(); ++done) {
        const __m128i sum = filter(done);
        _mm_storeu_si16(output + done, toSamples(sumLanes(sum, sum, sum, sum)));
    }
}

/// Where two channels' samples go: a buffer for each, or one buffer of stereo frames, which `second` does not name.
struct PairOutput {
    std::int16_t* first;
    std::int16_t* second;
};

template <bool Interleaved>
PairOutput advancedBy(PairOutput output, std::size_t frames)
{
    return Interleaved ? PairOutput{output.first + 2 * frames, nullptr}
                       : PairOutput{output.first + frames, output.second + frames};
}

/// Stores four frames, with the first channel's samples in the lower half of `samples` and the second's above them.
template <bool Interleaved>
void storeFour(PairOutput output, __m128i samples)
{
    const __m128i second = _mm_unpackhi_epi64(samples, samples);
    if (Interleaved) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(output.first), _mm_unpacklo_epi16(samples, second));
    } else {
        _mm_storeu_si64(output.first, samples);
        _mm_storeu_si64(output.second, second);
    }
}

/// Stores one frame, the first channel's sample in the lowest lane of `samples` and the second's in the next.
template <bool Interleaved>
void storeOne(PairOutput output, __m128i samples)
{
    if (Interleaved) {
        _mm_storeu_si32(output.first, samples);
    } else {
        _mm_storeu_si16(output.first, samples);
        _mm_storeu_si16(output.second, _mm_srli_si128(samples, sizeof(std::int16_t)));
    }
}

/// Filters two channels at once, which read each tap and row once for both.
template <bool Interleaved, class Length>
void filterPair(Length rowLength, std::span<const Tap> taps, const std::int16_t* first, const std::int16_t* second,
                PairOutput output)
{
    struct Sums {
        __m128i first, second;
    };
    const auto filter = [&](std::size_t frame) {
        const int window = taps[frame].frame;
        const std::int16_t* row = taps[frame].row;
        return Sums{products(first + window, row, rowLength), products(second + window, row, rowLength)};
    };
    const auto addHalvesOf = [&](std::size_t frame) {
        const Sums a = filter(frame);
        const Sums b = filter(frame + 1);
        return Sums{addHalves(a.first, b.first), addHalves(a.second, b.second)};
    };

    std::size_t done = 0;
    for (; done + 4 <= taps.size(); done += 4) {
        const Sums ab = addHalvesOf(done);
        const Sums cd = addHalvesOf(done + 2);
        storeFour<Interleaved>(
            advancedBy<Interleaved>(output, done),
            _mm_packs_epi32(round(addQuarters(ab.first, cd.first)), round(addQuarters(ab.second, cd.second))));
    }
    for (; done < taps.size(); ++done) {
        const Sums sums = filter(done);
        storeOne<Interleaved>(advancedBy<Interleaved>(output, done),
                              toSamples(sumLanes(sums.first, sums.second, sums.first, sums.second)));
    }
}

// Halving the rate, every output frame has the same row, and its window begins two input frames after the last
// one's. Each lane adds up one output frame, so that no lanes need adding up at the end.
constexpr int kHalvingRowLength = 32;
constexpr int kHalvingPairs = kHalvingRowLength / 2;
constexpr int kHalvingFramesAtOnce = 2 * sizeof(__m128i) / sizeof(std::int32_t);

/// Each pair of coefficients of the row, in every lane: it weighs a pair of input frames, one 32-bit lane of a load.
struct CoefficientPairs {
    __m128i pairs[kHalvingPairs];

    __m128i operator[](int pair) const { return pairs[pair]; }
};

CoefficientPairs pairUp(const std::int16_t* row)
{
    CoefficientPairs pairs;
    for (int pair = 0; pair < kHalvingPairs; ++pair) {
        pairs.pairs[pair] =
            _mm_set1_epi32(static_cast<std::int32_t>(static_cast<std::uint16_t>(row[2 * pair]))
                           | static_cast<std::int32_t>(static_cast<std::uint32_t>(row[2 * pair + 1]) << 16));
    }
    return pairs;
}

/// The next `kHalvingFramesAtOnce` output frames whose window begins at `window`.
__m128i filterHalving(const CoefficientPairs& pairs, const std::int16_t* window)
{
    __m128i low = _mm_setzero_si128();
    __m128i high = _mm_setzero_si128();
#pragma GCC unroll 8
    for (int pair = 0; pair < kHalvingPairs; ++pair) {
        low = _mm_add_epi32(low, _mm_madd_epi16(load(window + 2 * pair), pairs[pair]));
        high = _mm_add_epi32(high, _mm_madd_epi16(load(window + kHalvingFramesAtOnce + 2 * pair), pairs[pair]));
    }
    return _mm_packs_epi32(round(low), round(high));
}

void filterHalving(std::span<const Tap> taps, const std::int16_t* input, std::int16_t* output)
{
    const CoefficientPairs pairs = pairUp(taps[0].row);
    std::size_t done = 0;
    for (; done + kHalvingFramesAtOnce <= taps.size(); done += kHalvingFramesAtOnce)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(output + done), filterHalving(pairs, input + taps[done].frame));
    filterChannel(std::integral_constant<int, kHalvingRowLength>{}, taps.subspan(done), input, output + done);
}

template <bool Interleaved>
void filterHalvingPair(std::span<const Tap> taps, const std::int16_t* first, const std::int16_t* second,
                       PairOutput output)
{
    const CoefficientPairs pairs = pairUp(taps[0].row);
    std::size_t done = 0;
    for (; done + kHalvingFramesAtOnce <= taps.size(); done += kHalvingFramesAtOnce) {
        const __m128i firstSamples = filterHalving(pairs, first + taps[done].frame);
        const __m128i secondSamples = filterHalving(pairs, second + taps[done].frame);
        const PairOutput at = advancedBy<Interleaved>(output, done);
        storeFour<Interleaved>(at, _mm_unpacklo_epi64(firstSamples, secondSamples));
        storeFour<Interleaved>(advancedBy<Interleaved>(at, kHalvingFramesAtOnce / 2),
                               _mm_unpackhi_epi64(firstSamples, secondSamples));
    }
    filterPair<Interleaved>(std::integral_constant<int, kHalvingRowLength>{}, taps.subspan(done), first, second,
                            advancedBy<Interleaved>(output, done));
}

/// Calls `filter` with the bank's row length, as a constant for the lengths of the common rates.
void withRowLength(const FilterBank& bank, auto filter)
{
    constexpr std::integral_constant<int, 16> kUpsampling;
    constexpr std::integral_constant<int, 32> kHalving;
    if (bank.getRowLength() == kUpsampling)
        filter(kUpsampling);
    else if (bank.getRowLength() == kHalving)
        filter(kHalving);
    else
        filter(bank.getRowLength());
}

} // namespace

Resampler::Resampler(int sourceRate, int targetRate)
    : m_bank(FilterBank::forRates(sourceRate, targetRate))
    , m_sourceRate(sourceRate)
    , m_targetRate(targetRate)
    , m_ticksPerPhase(targetRate)
    , m_ticksPerInputFrame(std::int64_t{targetRate} * FilterBank::kPhaseCount)
    , m_ticksPerOutputFrame(std::int64_t{sourceRate} * FilterBank::kPhaseCount)
{
    restart();
    const int period = targetRate / std::gcd(sourceRate, targetRate);
    if (period > kMaxPeriod)
        return;
    PhaseStepper stepper(m_position, sourceRate, targetRate, *m_bank);
    m_cycle.resize(static_cast<std::size_t>(period) * ((kMinCycleLength + period - 1) / period));
    std::ranges::generate(m_cycle, [&] { return stepper.next(); });
    m_cycleFrames = stepper.next().frame;
}

std::int64_t Resampler::countOutput(int inputFrames) const
{
    const std::int64_t ticksLeft = (inputFrames - m_bank->getRowLength() + 1) * m_ticksPerInputFrame - m_position;
    return ticksLeft > 0 ? (ticksLeft + m_ticksPerOutputFrame - 1) / m_ticksPerOutputFrame : 0;
}

std::int64_t Resampler::countOutputWithin(std::int64_t inputFrames) const
{
    const std::int64_t ticks = inputFrames * m_ticksPerInputFrame;
    return ticks > 0 ? (ticks + m_ticksPerOutputFrame - 1) / m_ticksPerOutputFrame : 0;
}

void Resampler::resample(const ChannelBuffers& input, const ChannelBuffers& output) const
{
    resampleInto(input, output.getFrames(), {&output, nullptr});
}

void Resampler::resampleStereo(const ChannelBuffers& input, int frames, std::int16_t* output) const
{
    resampleInto(input, frames, {nullptr, output});
}

void Resampler::resampleInto(const ChannelBuffers& input, int frames, const Destination& output) const
{
    int done = 0;
    std::array<Tap, kRunLength> run;
    const auto filterRun = [&](int count, auto nextTap) {
        const std::span taps = std::span(run).first(count);
        std::ranges::generate(taps, nextTap);
        filter(input, 0, taps, output, done);
        done += count;
    };

    if (m_cycle.empty()) {
        PhaseStepper stepper(m_position, m_sourceRate, m_targetRate, *m_bank);
        while (done < frames)
            filterRun(std::min(kRunLength, frames - done), [&] { return stepper.next(); });
        return;
    }

    // Up to where the cycle begins again, its taps counted from this block's first window; then whole cycles, each
    // from the window where it begins.
    const Tap* next = &m_cycle[m_cycleIndex];
    const int firstWindow = next->frame;
    const int restOfCycle = std::min(static_cast<int>(m_cycle.size()) - m_cycleIndex, frames);
    while (done < restOfCycle) {
        filterRun(std::min(kRunLength, restOfCycle - done), [&] {
            const Tap tap = *next++;
            return Tap{tap.frame - firstWindow, tap.row};
        });
    }
    for (int origin = m_cycleFrames - firstWindow; done < frames; origin += m_cycleFrames) {
        const int count = std::min(static_cast<int>(m_cycle.size()), frames - done);
        filter(input, origin, std::span(m_cycle).first(count), output, done);
        done += count;
    }
}

void Resampler::filter(const ChannelBuffers& input, int origin, std::span<const Tap> taps, const Destination& output,
                       int done) const
{
    const auto from = [&](int channel) { return input[channel].data() + origin; };
    const auto to = [&](int channel) { return (*output.planar)[channel].data() + done; };
    const bool halving = m_sourceRate == 2 * m_targetRate && m_bank->getRowLength() == kHalvingRowLength;
    withRowLength(*m_bank, [&](auto rowLength) {
        const auto filterTwo = [&](auto interleaved, int channel, PairOutput pairOutput) {
            if (halving)
                filterHalvingPair<interleaved>(taps, from(channel), from(channel + 1), pairOutput);
            else
                filterPair<interleaved>(rowLength, taps, from(channel), from(channel + 1), pairOutput);
        };
        if (!output.planar) {
            filterTwo(std::true_type{}, 0, {output.interleaved + 2 * done, nullptr});
            return;
        }
        int channel = 0;
        for (; channel + 2 <= input.getChannels(); channel += 2)
            filterTwo(std::false_type{}, channel, {to(channel), to(channel + 1)});
        if (channel < input.getChannels() && halving)
            filterHalving(taps, from(channel), to(channel));
        else if (channel < input.getChannels())
            filterChannel(rowLength, taps, from(channel), to(channel));
    });
}

void Resampler::restart()
{
    m_position = m_ticksPerPhase / 2; // so that truncation picks the nearest phase
    m_cycleIndex = 0;
}

int Resampler::advance(int outputFrames)
{
    if (!m_cycle.empty())
        m_cycleIndex = static_cast<int>((m_cycleIndex + std::int64_t{outputFrames}) % std::ssize(m_cycle));

    const std::int64_t end = m_position + outputFrames * m_ticksPerOutputFrame;
    m_position = end % m_ticksPerInputFrame;
    return static_cast<int>(end / m_ticksPerInputFrame);
}

} // namespace lumo2::samplerateconverter
