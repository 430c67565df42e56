/*
 * Checks which frame a time in seconds falls into.
 */
#include "lumo2_plugins/audio/FrameAt.h"

#include <gtest/gtest.h>

namespace lumo2::audio {
namespace {

TEST(FrameAt, TakesATimeThatNamesAFrameForItsStart)
{
    // A time a hair short of a frame counts as that frame: 9.9999995 at rate 1 gives 10, but
    // 9.999998 gives 9. Beyond that, rounding goes down, below zero too: -0.0000021 gives -1.
    const struct {
        double seconds;
        int rate;
        std::int64_t frame;
    } cases[] = {
        {0.7, 44100, 30870}, // 30,869.999999999996
        {10.5, 44100, 463050},   {0.0, 44100, 0},     {(587 + 0.9) / 44100, 44100, 587},
        {1 / 3.0, 48000, 16000}, {9.9999995, 1, 10},  {10.0000005, 1, 10},
        {9.999998, 1, 9},        {10.000002, 1, 10},  {-0.5, 44100, -22050},
        {-1e-7, 1, 0},           {-0.0000021, 1, -1}, {3600.0, 192000, 691'200'000},
    };
    for (const auto& [seconds, rate, frame] : cases)
        EXPECT_EQ(frameAt(seconds, rate), frame) << seconds << " s at " << rate;
}

} // namespace
} // namespace lumo2::audio
