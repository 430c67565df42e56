/*
 * Maps interleaved frames to planar channels through a table with one entry for each supported
 * pair of channel counts, and some for a particular acmod. Each entry pairs its key with an
 * instance of convertFrames, which loads a frame, applies the entry's mapping and spreads the
 * result over the target channels. The mappings are small lambdas built from frameOf, mixAll and
 * foldIn. A new layout needs only a new entry, as findChannelConverter searches the table.
 */
#include "lumo2_plugins/audio/ChannelConverter.h"

#include "lumo2_plugins/audio/Mix.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace lumo2::samplerateconverter {
namespace {

template <int Channels>
using Frame = std::array<std::int16_t, Channels>;

template <int Sources, int Targets, class Mapping>
void convertFrames(const void* source, int frames, std::int16_t* __restrict targets, int targetStride)
{
    const auto* next = static_cast<const std::byte*>(source);
    for (int frame = 0; frame < frames; ++frame) {
        Frame<Sources> in;
        for (std::int16_t& sample : in) {
            // Copied bytewise because the source may be unaligned.
            std::memcpy(&sample, next, sizeof sample);
            next += sizeof sample;
        }
        // The mapping is known by its type alone and created here, so its lambda must not capture
        // anything. A mapping that returns the wrong number of channels does not compile.
        const Frame<Targets> out = Mapping{}(in);
        for (int channel = 0; channel < Targets; ++channel)
            targets[channel * targetStride + frame] = out[channel];
    }
}

/// Compiles the mapping of one frame into a loop of its own, which the compiler can then vectorise.
template <int Sources, int Targets, int Acmod = kAnyAcmod, class Mapping>
constexpr ChannelConverter map(Mapping)
{
    return {Sources, Targets, Acmod, convertFrames<Sources, Targets, Mapping>};
}

// Typed as a sample, since a plain 0 would reach frameOf as an int, and its braces reject the
// narrowing.
constexpr std::int16_t kSilence = 0;

template <class... Samples>
constexpr Frame<sizeof...(Samples)> frameOf(Samples... samples)
{
    return {samples...};
}

/// Mixes the other samples into the first, one after the other.
constexpr std::int16_t mixAll(std::int16_t first, auto... others)
{
    ((first = mixSamples(first, others)), ...);
    return first;
}

/// The same with each of the other samples lowered by 3 dB.
constexpr std::int16_t foldIn(std::int16_t first, auto... others)
{
    // The first sample keeps its full level: foldIn(a, b, c) mixes a with the lowered b, and the
    // result with the lowered c.
    return mixAll(first, attenuated(others)...);
}

constexpr auto kCopy = [](auto in) { return in; };
// Serves sources of both 6 and 8 channels, as it reads only samples 0, 1, 2, 4 and 5. The centre
// goes into both sides.
constexpr auto kSurroundToStereo = [](auto in) {
    return frameOf(foldIn(in[0], in[2], in[4]), foldIn(in[1], in[2], in[5]));
};

// clang-format off
constexpr ChannelConverter kConverters[] = {
    map<1, 1>(kCopy),
    map<1, 2>([](auto in) { return frameOf(in[0], in[0]); }),
    map<1, 3>([](auto in) { return frameOf(kSilence, kSilence, in[0]); }),
    map<1, 6>([](auto in) { return frameOf(kSilence, kSilence, in[0], kSilence, kSilence, kSilence); }),

    map<2, 1>([](auto in) { return frameOf(mixAll(in[0], in[1])); }),
    map<2, 2>(kCopy),
    map<2, 3>([](auto in) { return frameOf(in[0], in[1], kSilence); }),
    map<2, 6>([](auto in) { return frameOf(in[0], in[1], kSilence, kSilence, kSilence, kSilence); }),

    map<3, 1>([](auto in) { return frameOf(mixAll(in[2], in[0], in[1])); }),
    map<3, 2>([](auto in) { return frameOf(foldIn(in[0], in[2]), foldIn(in[1], in[2])); }),
    map<3, 3>(kCopy),
    map<3, 6, kAcmodTwoFrontOneSurround>(
              [](auto in) { return frameOf(in[0], in[1], kSilence, kSilence, in[2], in[2]); }),
    map<3, 6>([](auto in) { return frameOf(in[0], in[1], in[2], kSilence, kSilence, kSilence); }),

    map<4, 2, kAcmodThreeFrontOneSurround>(
              [](auto in) { return frameOf(foldIn(in[0], in[2], in[3]), foldIn(in[1], in[2], in[3])); }),
    map<4, 2>([](auto in) { return frameOf(foldIn(in[0], in[2]), foldIn(in[1], in[3])); }),
    map<4, 4>(kCopy),
    map<4, 6>([](auto in) { return frameOf(in[0], in[1], kSilence, kSilence, in[2], in[3]); }),
    map<4, 6, kAcmodThreeFrontOneSurround>(
              [](auto in) { return frameOf(in[0], in[1], in[2], kSilence, in[3], in[3]); }),

    map<5, 2>([](auto in) { return frameOf(foldIn(in[0], in[2], in[3]), foldIn(in[1], in[2], in[4])); }),
    map<5, 6>([](auto in) { return frameOf(in[0], in[1], in[2], kSilence, in[3], in[4]); }),

    map<6, 1>([](auto in) { return frameOf(mixAll(in[2], in[0], in[1], in[4], in[5])); }),
    map<6, 2>(kSurroundToStereo),
    map<6, 3>([](auto in) { return frameOf(foldIn(in[0], in[4]), foldIn(in[1], in[5]), in[2]); }),
    map<6, 6>(kCopy),

    map<8, 2>(kSurroundToStereo),
    map<8, 6>([](auto in) { return frameOf(in[0], in[1], in[2], in[3], foldIn(in[4], in[6]), foldIn(in[5], in[7])); }),
};
// clang-format on

} // namespace

const ChannelConverter* findChannelConverter(int sourceChannels, int targetChannels, int acmod)
{
    // The whole table is searched for the exact acmod before the general entries get a turn, so
    // the order of entries does not matter here. From 4 to 6 channels, acmod 5 finds its own entry
    // although the general one stands before it, while acmod 7 falls back to the general one.
    for (const int wanted : {acmod, kAnyAcmod}) {
        for (const ChannelConverter& converter : kConverters) {
            if (converter.sourceChannels == sourceChannels && converter.targetChannels == targetChannels
                && converter.acmod == wanted)
                return &converter;
        }
    }
    // Reached for a pair without an entry, such as 5 to 1. Other results point into the static
    // table and stay valid for the whole run.
    return nullptr;
}

} // namespace lumo2::samplerateconverter
