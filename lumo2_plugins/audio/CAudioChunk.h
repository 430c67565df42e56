#pragma once

#include "core/object/CObject.h"
#include "lumo2_plugins/audio/IAudioChunk.h"

namespace lumo2::audio {

/// A chunk that shares its block and never copies the bytes. It serialises as its time followed by the block.
class CAudioChunk final : public orlo::CObject, public virtual IAudioChunk {
public:
    /// The buffer is not null.
    CAudioChunk(double time, orlo::P<orlo::IMemoryBlock> buffer);

    double getTime() const override;
    const void* getData() const override;
    int getSize() const override;
    orlo::P<orlo::IMemoryBlock> getBuffer() const override;

    void serialize(orlo::IDataOutStream& writer) const override;
    bool deserialize(orlo::IDataInStream& reader) override;

private:
    double m_time;
    orlo::P<orlo::IMemoryBlock> m_buffer;
};

} // namespace lumo2::audio
