#pragma once

#include <cstdint>
#include <span>

namespace lumo2::samplerateconverter {

class ChannelBuffers;

constexpr int kMaxSourceBytesPerSample = 4;

/// Fills `target` with the upper 16 bits of samples that are 1 to `kMaxSourceBytesPerSample` bytes wide.
void toShortSamples(const void* source, int bytesPerSample, std::span<std::int16_t> target);

/// Writes the channels frame by frame, as samples of 1 or 2 bytes.
void interleave(const ChannelBuffers& source, int bytesPerSample, void* target);

} // namespace lumo2::samplerateconverter
