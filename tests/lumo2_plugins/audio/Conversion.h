/*
 * Helpers for tests that build a converter from two PCM formats, pass it a vector of samples and
 * get the output back as a vector.
 */
#pragma once

#include "lumo2_plugins/audio/CSampleRateConverter.h"

#include <cstdint>
#include <vector>

namespace lumo2::samplerateconverter {

using Samples = std::vector<std::int16_t>;

inline orlo::P<CSampleRateConverter> makeConverter(audio::PcmFormat from, audio::PcmFormat to, bool planar = false)
{
    return orlo::newObject<CSampleRateConverter>(from.sampleRate, from.channels, from.bytesPerSample, to.sampleRate,
                                                 to.channels, to.bytesPerSample, nullptr, planar);
}

template <class Sample = std::int16_t>
std::vector<Sample> samplesOf(const audio::IAudioChunk& chunk)
{
    const auto* samples = static_cast<const Sample*>(chunk.getData());
    return {samples, samples + chunk.getSize() / sizeof(Sample)};
}

// The input size is passed on in bytes, and the samples are copied out before the returned chunk
// is released at the end of the statement.
template <class Output = std::int16_t, class Input>
std::vector<Output> convert(CSampleRateConverter& converter, const std::vector<Input>& input, int acmod = kAnyAcmod)
{
    return samplesOf<Output>(*converter.process(input.data(), static_cast<int>(input.size() * sizeof(Input)), acmod));
}

} // namespace lumo2::samplerateconverter
