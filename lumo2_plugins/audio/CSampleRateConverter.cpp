/*
 * Converts PCM blocks in steps: a call checks the block, builds a planar 16-bit input from the
 * carried frames and the new ones, turns it into an output block, and wraps that in a stamped
 * chunk. The helpers that build input and output are const. The stream's position moves in
 * toChunk, once the output exists, so an exception on the way leaves the state as it was. The tail
 * of one input is copied to the front of the next, so blocks must arrive in stream order, with
 * setTimeOffset called at any jump.
 */
#include "lumo2_plugins/audio/CSampleRateConverter.h"

#include "core/errors/CError.h"
#include "core/text/FormatText.h"
#include "lumo2_plugins/audio/CAudioChunk.h"
#include "lumo2_plugins/audio/Mix.h"
#include "lumo2_plugins/audio/SampleForms.h"

#include <algorithm>
#include <utility>

namespace lumo2::samplerateconverter {

using namespace orlo;
using namespace audio;

namespace {

constexpr int kShortSampleSize = sizeof(std::int16_t);
constexpr int kStereo = 2;

void checkRate(int rate)
{
    if (rate < Resampler::kMinRate || rate > Resampler::kMaxRate)
        throw CError(formatText("CSampleRateConverter: unsupported sample rate %d", rate));
}

void checkTargetForm(const PcmFormat& target, bool planar)
{
    if (target.channels < 1)
        throw CError(formatText("CSampleRateConverter: unsupported target channel count %d", target.channels));
    // One byte is refused for planar output because toTargetForm hands that out as the 16-bit
    // block it already is, without changing the width.
    if (target.bytesPerSample != kShortSampleSize && (planar || target.bytesPerSample != 1))
        throw CError(formatText("CSampleRateConverter: unsupported target sample size %d", target.bytesPerSample));
}

// Runs for each block and not in the constructor, so an unusable source format shows only at the
// first conversion. It must come before the frame count is worked out, which divides by the
// source's frame size.
void checkSourceForm(const PcmFormat& source)
{
    if (source.channels == 0)
        throw CError("CSampleRateConverter: source channel count should not be zero");
    if (source.bytesPerSample == 0)
        throw CError("CSampleRateConverter: source sample size should not be zero");
    if (source.bytesPerSample < 0 || source.bytesPerSample > kMaxSourceBytesPerSample)
        throw CError(formatText("CSampleRateConverter: could not convert samples to short SrcBytesPerSample %d",
                                source.bytesPerSample));
}

} // namespace

CSampleRateConverter::CSampleRateConverter(int sourceSampleRate, int sourceChannels, int sourceBytesPerSample,
                                           int targetSampleRate, int targetChannels, int targetBytesPerSample,
                                           P<IMemoryManager> memoryManager, bool planarOutput)
    : m_memoryManager(memoryManager ? std::move(memoryManager) : createMemoryManager())
    , m_source{sourceSampleRate, sourceChannels, sourceBytesPerSample}
    , m_target{targetSampleRate, targetChannels, targetBytesPerSample}
    , m_planarOutput(planarOutput)
{
    checkRate(sourceSampleRate);
    checkRate(targetSampleRate);
    checkTargetForm(m_target, planarOutput);
    if (sourceSampleRate != targetSampleRate)
        m_resampler.emplace(sourceSampleRate, targetSampleRate);
    // Must follow the creation of the resampler, whose lead-in sets how many silent frames stand
    // before the first input.
    startAfresh();
}

P<IAudioChunk> CSampleRateConverter::process(const void* data, int byteCount, int acmod)
{
    const ChannelConverter& converter = checkBlock(byteCount, acmod);

    const bool isSilence = !data || byteCount == 0;
    // Silence at a source rate of 48000 is 48000 frames. With data, the division drops an
    // incomplete last frame: 10 bytes in frames of 4 give 2 frames.
    const int frames = isSilence ? m_source.sampleRate : byteCount / m_source.getBytesPerFrame();
    const ChannelBuffers input = isSilence ? appendSilence(frames) : appendMapped(converter, data, frames);
    const P<IMemoryBlock> output = m_resampler ? resample(input, INT64_MAX) : toTargetForm(input);
    return toChunk(input, frames, output);
}

P<IAudioChunk> CSampleRateConverter::processLast(const void* data, int byteCount, int acmod)
{
    const ChannelConverter& converter = checkBlock(byteCount, acmod);

    const int frames = data ? byteCount / m_source.getBytesPerFrame() : 0;
    if (!m_resampler) {
        const ChannelBuffers input = appendMapped(converter, data, frames);
        return toChunk(input, frames, toTargetForm(input));
    }
    // Silence after the end lets the filter reach the input's last frames; the output stops where the input does.
    const ChannelBuffers input = appendMapped(converter, data, frames, m_resampler->getLength());
    // The output that belongs to all input since the last offset, less what has already gone out.
    // If 1000 output frames fit within that input and 990 were delivered, 10 are owed, however
    // many more the added silence could yield.
    const std::int64_t owed = m_resampler->countOutputWithin(m_inputFramesSinceOffset + frames) - m_framesSinceOffset;
    // The limit is raised to zero because resample passes it to std::clamp, whose upper bound must
    // not be below the lower one.
    const P<IAudioChunk> chunk = toChunk(input, frames, resample(input, std::max<std::int64_t>(owed, 0)));
    // getTime already counts the chunk just made and is evaluated before the counters are cleared,
    // so the next chunk begins where this one ends.
    setTimeOffset(getTime());
    return chunk;
}

P<IAudioChunk> CSampleRateConverter::toChunk(const ChannelBuffers& input, int inputFrames,
                                             const P<IMemoryBlock>& output)
{
    // The chunk is stamped before its frames are counted, so it carries the time of its first
    // frame.
    P<IAudioChunk> chunk = newObject<CAudioChunk>(getTime(), output);
    const int frames = output->getSize() / m_target.getBytesPerFrame();
    m_framesSinceOffset += frames;
    m_inputFramesSinceOffset += inputFrames;
    if (m_resampler) {
        // What the resampler has moved past is dropped, and the rest of the input is carried.
        // Nothing is copied yet: m_previous keeps the block alive until extendCarried takes its
        // tail. At equal rates both members stay empty, so an input there holds new frames only.
        m_carriedFrames = input.getFrames() - m_resampler->advance(frames);
        m_previous = input;
    }
    return chunk;
}

void CSampleRateConverter::setTimeOffset(double seconds)
{
    // Input from before a seek would delay all that follows it by the filter's lead-in.
    startAfresh();
    m_timeOffset = seconds;
    m_framesSinceOffset = 0;
    m_inputFramesSinceOffset = 0;
}

void CSampleRateConverter::startAfresh()
{
    m_previous.reset();
    m_carriedFrames = 0;
    if (m_resampler) {
        m_resampler->restart();
        m_carriedFrames = m_resampler->getLeadIn();
    }
}

double CSampleRateConverter::getTime() const
{
    // Worked out from the frame count each time, so rounding errors do not add up over chunks. An
    // offset of 2.0 and 22050 frames at 44100 give 2.5.
    return m_timeOffset + static_cast<double>(m_framesSinceOffset) / m_target.sampleRate;
}

void CSampleRateConverter::mix(std::int16_t* target, const std::int16_t* source, int count, bool attenuate)
{
    std::transform(target, target + count, source, target, [attenuate](std::int16_t base, std::int16_t added) {
        return mixSamples(base, attenuate ? attenuated(added) : added);
    });
}

const ChannelConverter& CSampleRateConverter::checkBlock(int byteCount, int acmod) const
{
    if (byteCount < 0)
        throw CError(formatText("CSampleRateConverter: invalid byte count %d", byteCount));
    checkSourceForm(m_source);
    return selectChannelConverter(acmod);
}

// The constructor does not compare channel counts with the table, so a pair without an entry, such
// as 2 to 4, fails here at the first block.
const ChannelConverter& CSampleRateConverter::selectChannelConverter(int acmod) const
{
    if (const ChannelConverter* converter = findChannelConverter(m_source.channels, m_target.channels, acmod))
        return *converter;
    throw CError(formatText("CSampleRateConverter: no suitable ChannelConversion found for %d -> %d", m_source.channels,
                            m_target.channels));
}

ChannelBuffers CSampleRateConverter::extendCarried(int frames) const
{
    // A new buffer is made for each call, which leaves m_previous intact if a later step throws.
    // The sum is taken in 64 bits so that ChannelBuffers can reject a size that is too large.
    ChannelBuffers input(*m_memoryManager, m_target.channels, std::int64_t{m_carriedFrames} + frames);
    for (int channel = 0; channel < m_target.channels; ++channel) {
        // Without a previous input the stream has just started, and the carried frames are the
        // filter's silent lead-in.
        if (m_previous)
            std::ranges::copy((*m_previous)[channel].last(m_carriedFrames), input[channel].begin());
        else
            std::ranges::fill(input[channel].first(m_carriedFrames), 0);
    }
    return input;
}

ChannelBuffers CSampleRateConverter::appendSilence(int frames) const
{
    ChannelBuffers input = extendCarried(frames);
    for (int channel = 0; channel < m_target.channels; ++channel)
        std::ranges::fill(input[channel].last(frames), 0);
    return input;
}

ChannelBuffers CSampleRateConverter::appendMapped(const ChannelConverter& converter, const void* data, int frames,
                                                  int silentFrames) const
{
    // Declared out here because `data` may point into it until the channels have been mapped.
    // Sources of 16 bits skip this step and are read in place.
    std::optional<ChannelBuffers> shortSamples;
    if (m_source.bytesPerSample != kShortSampleSize) {
        const std::span samples = shortSamples.emplace(*m_memoryManager, 1, frames * m_source.channels)[0];
        toShortSamples(data, m_source.bytesPerSample, samples);
        data = samples.data();
    }
    ChannelBuffers input = extendCarried(frames + silentFrames);
    // Writing starts behind the carried frames, and the stride is the whole length of a channel.
    // With 16 carried, 480 new and 32 silent frames the stride is 528: the new frames fill 16 to
    // 495 and silence fills 496 to 527.
    converter.convert(data, frames, input[0].data() + m_carriedFrames, input.getFrames());
    for (int channel = 0; channel < m_target.channels; ++channel)
        std::ranges::fill(input[channel].last(silentFrames), 0);
    return input;
}

P<IMemoryBlock> CSampleRateConverter::resample(const ChannelBuffers& input, std::int64_t maxFrames) const
{
    // A count below zero becomes zero, and processLast uses the upper limit to cut off output that
    // only its added silence would produce.
    const std::int64_t frames = std::clamp<std::int64_t>(m_resampler->countOutput(input.getFrames()), 0, maxFrames);
    // Stereo frames of 16 bits, the common target, come from the resampler as they are, without a copy.
    if (m_target.channels == kStereo && m_target.bytesPerSample == kShortSampleSize && !m_planarOutput) {
        // Used here only as a block of the right size: the resampler writes interleaved pairs
        // across both channels' space. The size must be exact, since toChunk works out the frame
        // count from it.
        const ChannelBuffers output(*m_memoryManager, kStereo, frames);
        m_resampler->resampleStereo(input, output.getFrames(), output[0].data());
        return output.getBlock();
    }
    const ChannelBuffers output(*m_memoryManager, m_target.channels, frames);
    m_resampler->resample(input, output);
    return toTargetForm(output);
}

P<IMemoryBlock> CSampleRateConverter::toTargetForm(const ChannelBuffers& output) const
{
    // Planar output shares the buffer's block without a copy.
    if (m_planarOutput)
        return output.getBlock();
    P<IMemoryBlock> block = m_memoryManager->allocate(output.getFrames() * m_target.getBytesPerFrame());
    interleave(output, m_target.bytesPerSample, block->getData());
    return block;
}

} // namespace lumo2::samplerateconverter
