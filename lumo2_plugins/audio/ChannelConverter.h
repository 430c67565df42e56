#pragma once

#include <cstdint>

namespace lumo2::samplerateconverter {

/// Audio coding modes ("acmod") of the AC-3 standard, as far as they tell layouts of one channel count apart.
constexpr int kAnyAcmod = -1;
constexpr int kAcmodTwoFrontOneSurround = 4;
constexpr int kAcmodThreeFrontOneSurround = 5;

/// Maps interleaved 16-bit frames of one channel count to one buffer for each channel of another.
///
/// The channels of a frame, by count: 1 M; 2 L R; 3 L R C (acmod 4: L R S); 4 L R SL SR (acmod 5: L R C S);
/// 5 L R C SL SR; 6 L R C LFE SL SR; 8 L R C LFE SL SR BL BR.
struct ChannelConverter {
    int sourceChannels;
    int targetChannels;
    int acmod;

    /// The target buffers begin `targetStride` samples apart. The source need not be aligned.
    void (*convert)(const void* source, int frames, std::int16_t* targets, int targetStride);
};

/// The converter for these channel counts and this acmod, else the one for any acmod, else null.
const ChannelConverter* findChannelConverter(int sourceChannels, int targetChannels, int acmod);

} // namespace lumo2::samplerateconverter
