/*
 * Floors a time to its frame index, but rounds where the product lies within the tolerance of a
 * whole number.
 */
#include "lumo2_plugins/audio/FrameAt.h"

#include <cmath>

namespace lumo2::audio {

std::int64_t frameAt(double seconds, int sampleRate)
{
    constexpr double kTolerance = 1e-6;
    const double frames = seconds * sampleRate;
    const double nearest = std::round(frames);
    return static_cast<std::int64_t>(std::abs(frames - nearest) <= kTolerance ? nearest : std::floor(frames));
}

} // namespace lumo2::audio
