/*
 * Lays out planar 16-bit samples in a single block and gives each channel as a span into it. Sizes
 * are worked out in 64 bits and checked before anything is allocated.
 */
#include "lumo2_plugins/audio/ChannelBuffers.h"

#include "core/errors/COutOfmemoryException.h"
#include "core/memory/IMemoryManager.h"

#include <utility>

namespace lumo2::samplerateconverter {

using namespace orlo;

namespace {

int toBlockSize(std::int64_t samples)
{
    const std::int64_t bytes = samples * std::int64_t{sizeof(std::int16_t)};
    // The limit is the range of int in bytes, so 1073741823 samples still fit and one more throws.
    if (!std::in_range<int>(bytes))
        throw COutOfmemoryException("CSampleRateConverter: too many samples for one block");
    return static_cast<int>(bytes);
}

} // namespace

// The block is initialised first, so its size check has passed before the frame count is narrowed
// to int. This relies on at least one channel.
ChannelBuffers::ChannelBuffers(IMemoryManager& memoryManager, int channels, std::int64_t frames)
    : m_block(memoryManager.allocate(toBlockSize(channels * frames)))
    , m_channels(channels)
    , m_frames(static_cast<int>(frames))
{
}

std::span<std::int16_t> ChannelBuffers::operator[](int channel) const
{
    void* samples = m_block->getData();
    // With 480 frames, channel 1 begins at sample 480. The index is not checked.
    return {static_cast<std::int16_t*>(samples) + channel * m_frames, static_cast<std::size_t>(m_frames)};
}

} // namespace lumo2::samplerateconverter
