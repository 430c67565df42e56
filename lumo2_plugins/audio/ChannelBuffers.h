#pragma once

#include "core/memory/IMemoryBlock.h"
#include "core/object/P.h"

#include <cstdint>
#include <span>

namespace orlo {
class IMemoryManager;
}

namespace lumo2::samplerateconverter {

/// 16-bit samples in one block of a memory manager, one channel after the other. Copies share the block.
class ChannelBuffers {
public:
    /// The samples are not initialised. Throws COutOfmemoryException when no block can be that large.
    ChannelBuffers(orlo::IMemoryManager& memoryManager, int channels, std::int64_t frames);

    int getChannels() const { return m_channels; }
    int getFrames() const { return m_frames; }
    const orlo::P<orlo::IMemoryBlock>& getBlock() const { return m_block; }

    std::span<std::int16_t> operator[](int channel) const;

private:
    orlo::P<orlo::IMemoryBlock> m_block;
    int m_channels;
    int m_frames;
};

} // namespace lumo2::samplerateconverter
