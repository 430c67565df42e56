#pragma once

#include "lumo2_plugins/audio/ChannelBuffers.h"
#include "lumo2_plugins/audio/FilterBank.h"
#include "lumo2_plugins/audio/PhaseStepper.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lumo2::samplerateconverter {

/// A polyphase resampler for 16-bit samples. It holds the filter and the position but no samples: for each block,
/// call `resample` with every channel and then `advance`.
///
/// The position is kept exactly. The output neither drifts nor depends on how the input is cut into blocks.
class Resampler {
public:
    static constexpr int kMinRate = 1'000;
    static constexpr int kMaxRate = 768'000;

    /// Both rates lie between `kMinRate` and `kMaxRate`. The filter is shared with every resampler of the same rates.
    Resampler(int sourceRate, int targetRate);

    /// The frames of silence to put before a stream, so that its first output frame lies at its first input frame.
    int getLeadIn() const { return m_bank->getCentre(); }

    /// The input frames that one output frame is filtered from.
    int getLength() const { return m_bank->getRowLength(); }

    /// How many output frames so many input frames yield from the current position.
    std::int64_t countOutput(int inputFrames) const;

    /// How many output frames begin within so many input frames of a stream, counted from where a new resampler
    /// begins.
    std::int64_t countOutputWithin(std::int64_t inputFrames) const;

    /// Fills each channel of `output` from the same channel of `input`. The output has no more frames than
    /// `countOutput` allows for the input's.
    void resample(const ChannelBuffers& input, const ChannelBuffers& output) const;

    /// The same for two channels, written as so many interleaved frames.
    void resampleStereo(const ChannelBuffers& input, int frames, std::int16_t* output) const;

    /// Goes back to where a new resampler begins, before the first input frame.
    void restart();

    /// Moves past so many output frames. Returns how many input frames are used up; the rest begin the next input.
    int advance(int outputFrames);

private:
    /// Each channel of `planar`, or else the frames of two channels at `interleaved`.
    struct Destination {
        const ChannelBuffers* planar;
        std::int16_t* interleaved;
    };

    void resampleInto(const ChannelBuffers& input, int frames, const Destination& output) const;

    /// Filters the output frames from `done` on, whose windows begin so many frames after `origin`.
    void filter(const ChannelBuffers& input, int origin, std::span<const Tap> taps, const Destination& output,
                int done) const;

    std::shared_ptr<const FilterBank> m_bank;
    int m_sourceRate;
    int m_targetRate;

    // Distances are counted in ticks, a unit in which the frames of both rates and the phases are whole numbers.
    std::int64_t m_ticksPerPhase;
    std::int64_t m_ticksPerInputFrame;
    std::int64_t m_ticksPerOutputFrame;
    std::int64_t m_position; ///< Of the next output frame's window, from the start of the input.

    /// Where the rates meet often enough, the taps of the frames between two meetings, repeated to a useful length,
    /// and the input frames that they span. The next output frame's tap is the one at `m_cycleIndex`.
    std::vector<Tap> m_cycle;
    int m_cycleFrames = 0;
    int m_cycleIndex = 0;
};

} // namespace lumo2::samplerateconverter
