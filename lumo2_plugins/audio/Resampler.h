#pragma once

#include "lumo2_plugins/audio/FilterBank.h"

#include <cstdint>
#include <span>

namespace lumo2::samplerateconverter {

/// A polyphase resampler for 16-bit samples. It holds the filter and the position but no samples, so that one
/// resampler serves all channels: for each block, call `resample` once per channel and then `advance`.
///
/// The position is kept exactly. The output neither drifts nor depends on how the input is cut into blocks.
class Resampler {
public:
    static constexpr int kMinRate = 1'000;
    static constexpr int kMaxRate = 768'000;

    /// Both rates lie between `kMinRate` and `kMaxRate`.
    Resampler(int sourceRate, int targetRate);

    /// The frames of silence to put before a stream, so that its first output frame lies at its first input frame.
    int getLeadIn() const { return m_bank.getCentre(); }

    /// How many output frames so many input frames yield from the current position.
    std::int64_t countOutput(int inputFrames) const;

    /// Fills `output`, which is no longer than `countOutput` allows for the samples at `input`.
    void resample(const std::int16_t* input, std::span<std::int16_t> output) const;

    /// Moves past so many output frames. Returns how many input frames are used up; the rest begin the next input.
    int advance(int outputFrames);

private:
    FilterBank m_bank;

    // Distances are counted in ticks, a unit in which the frames of both rates and the phases are whole numbers.
    std::int64_t m_ticksPerPhase;
    std::int64_t m_ticksPerInputFrame;
    std::int64_t m_ticksPerOutputFrame;
    std::int64_t m_position; ///< Of the next output frame's window, from the start of the input.
};

} // namespace lumo2::samplerateconverter
