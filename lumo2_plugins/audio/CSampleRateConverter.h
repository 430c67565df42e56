#pragma once

#include "core/memory/IMemoryManager.h"
#include "core/object/CObject.h"
#include "lumo2_plugins/audio/ChannelBuffers.h"
#include "lumo2_plugins/audio/ChannelConverter.h"
#include "lumo2_plugins/audio/IAudioChunk.h"
#include "lumo2_plugins/audio/PcmFormat.h"
#include "lumo2_plugins/audio/Resampler.h"

#include <cstdint>
#include <optional>

namespace lumo2::samplerateconverter {

/// Turns a stream of interleaved PCM blocks into chunks of another format. Each block is brought to 16 bits, mapped to
/// the target's channels, resampled, and written in the target's width. Input that the filter cannot use yet is
/// carried into the next block; at equal rates nothing is filtered or held back. For one thread at a time.
class CSampleRateConverter final : public orlo::CObject {
public:
    /// Every sample buffer comes from the memory manager; given none, the converter makes its own. Planar output has
    /// one channel after the other in each chunk.
    ///
    /// Throws CError for a rate outside the range of `Resampler`, fewer than one target channel, or a target width
    /// other than 2 bytes or, interleaved, 1.
    CSampleRateConverter(int sourceSampleRate, int sourceChannels, int sourceBytesPerSample, int targetSampleRate,
                         int targetChannels, int targetBytesPerSample, orlo::P<orlo::IMemoryManager> memoryManager,
                         bool planarOutput);

    /// Converts the whole frames of a block; without data, one second of silence, which pushes out what the filter
    /// holds back. `acmod` tells layouts of one channel count apart (see `ChannelConverter`).
    ///
    /// Throws CError when the source's width or channels cannot be converted. A failure changes nothing.
    orlo::P<audio::IAudioChunk> process(const void* data, int byteCount, int acmod);

    /// Converts the stream's last block, which may be empty, together with what the filter holds back of it: the
    /// chunk ends where the input ends. What follows is converted as after a seek to that time.
    ///
    /// Throws as `process` does.
    orlo::P<audio::IAudioChunk> processLast(const void* data, int byteCount, int acmod);

    /// Starts afresh at this time, as after a seek: what follows is converted as by a new converter, and stamped from
    /// `seconds` on. Nothing from before is carried over.
    void setTimeOffset(double seconds);

    /// The time that the next chunk will carry.
    double getTime() const;

    /// Mixes `count` samples of the source, lowered by 3 dB when asked, into the target.
    static void mix(std::int16_t* target, const std::int16_t* source, int count, bool attenuate);

private:
    /// Throws CError for a block that cannot be converted; otherwise gives its channel converter.
    const ChannelConverter& checkBlock(int byteCount, int acmod) const;
    const ChannelConverter& selectChannelConverter(int acmod) const;

    /// Each gives the carried input followed by so many frames: uninitialised, silent, or mapped from `data`.
    ChannelBuffers extendCarried(int frames) const;
    ChannelBuffers appendSilence(int frames) const;
    ChannelBuffers appendMapped(const ChannelConverter& converter, const void* data, int frames,
                                int silentFrames = 0) const;

    /// Each gives the chunk's block, the first of at most so many frames.
    orlo::P<orlo::IMemoryBlock> resample(const ChannelBuffers& input, std::int64_t maxFrames) const;
    orlo::P<orlo::IMemoryBlock> toTargetForm(const ChannelBuffers& output) const;

    /// Stamps the output of so many input frames, and moves past both.
    orlo::P<audio::IAudioChunk> toChunk(const ChannelBuffers& input, int inputFrames,
                                        const orlo::P<orlo::IMemoryBlock>& output);

    orlo::P<orlo::IMemoryManager> m_memoryManager;
    audio::PcmFormat m_source;
    audio::PcmFormat m_target;
    bool m_planarOutput;

    void startAfresh();

    std::optional<Resampler> m_resampler;     ///< None at equal rates.
    std::optional<ChannelBuffers> m_previous; ///< The last input, whose final `m_carriedFrames` are still needed.
    int m_carriedFrames = 0;

    double m_timeOffset = 0.0;
    std::int64_t m_framesSinceOffset = 0;
    std::int64_t m_inputFramesSinceOffset = 0;
};

} // namespace lumo2::samplerateconverter
