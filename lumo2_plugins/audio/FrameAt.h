#pragma once

#include <cstdint>

namespace lumo2::audio {

/// The index of the frame that holds a time, at a rate. A time within a millionth of a frame of a frame's start is
/// that frame's start, because seconds in binary seldom name a frame exactly: 0.7 s at 44,100 Hz is 30,869.999...
/// The frame's index must fit 64 bits.
std::int64_t frameAt(double seconds, int sampleRate);

} // namespace lumo2::audio
