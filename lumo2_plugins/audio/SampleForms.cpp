/*
 * Converts between packed PCM bytes and 16-bit samples. One direction keeps the order of the
 * samples and changes only their width; the other weaves separate channels into frames, narrowing
 * to a byte if asked. Both rely on the caller for large enough buffers.
 */
#include "lumo2_plugins/audio/SampleForms.h"

#include "lumo2_plugins/audio/ChannelBuffers.h"

#include <cstring>
#include <functional>
#include <type_traits>

namespace lumo2::samplerateconverter {
namespace {

// Centres on zero, then fills the upper byte: 0 gives -32768, 128 gives 0 and 255 gives 32512.
constexpr std::int16_t fromByteSample(std::uint8_t sample)
{
    constexpr int kSilence = 128;
    constexpr int kScale = 256;
    return static_cast<std::int16_t>((sample - kSilence) * kScale);
}

// The cast truncates: -32768 gives 0, 0 gives 127 (from 127.5) and 32767 gives 254.
constexpr auto kToByteSample = [](std::int16_t sample) {
    return static_cast<std::uint8_t>((sample / double{UINT16_MAX} + 0.5) * UINT8_MAX);
};

/// `Count` is `int`, or an integral constant with which the compiler vectorises the loop.
template <class Count, class Sample>
void interleaveFrames(const std::int16_t* source, Count channels, int frames, auto convert, Sample* __restrict target)
{
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel)
            *target++ = convert(source[channel * frames + frame]);
    }
}

template <class Sample>
void interleaveAs(const ChannelBuffers& source, auto convert, Sample* target)
{
    constexpr std::integral_constant<int, 1> kMono;
    constexpr std::integral_constant<int, 2> kStereo;
    // The channels must lie end to end from here, getFrames() samples apart: with 100 frames,
    // frame 5 of channel 1 is at 105.
    const std::int16_t* samples = source[0].data();
    if (source.getChannels() == kMono)
        interleaveFrames(samples, kMono, source.getFrames(), convert, target);
    else if (source.getChannels() == kStereo)
        interleaveFrames(samples, kStereo, source.getFrames(), convert, target);
    else
        interleaveFrames(samples, source.getChannels(), source.getFrames(), convert, target);
}

} // namespace

void toShortSamples(const void* source, int bytesPerSample, std::span<std::int16_t> target)
{
    const auto* next = static_cast<const std::uint8_t*>(source);
    for (std::int16_t& sample : target) {
        // Samples are little-endian, so the upper 16 bits are the last two bytes: of 3 bytes,
        // those at offsets 1 and 2.
        if (bytesPerSample == 1)
            sample = fromByteSample(*next);
        else
            std::memcpy(&sample, next + bytesPerSample - sizeof sample, sizeof sample);
        next += bytesPerSample;
    }
}

void interleave(const ChannelBuffers& source, int bytesPerSample, void* target)
{
    if (bytesPerSample == 1)
        interleaveAs(source, kToByteSample, static_cast<std::uint8_t*>(target));
    else
        interleaveAs(source, std::identity{}, static_cast<std::int16_t*>(target));
}

} // namespace lumo2::samplerateconverter
