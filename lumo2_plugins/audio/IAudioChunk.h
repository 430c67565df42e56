#pragma once

#include "core/io/ISerializable.h"
#include "core/memory/IMemoryBlock.h"
#include "core/object/P.h"

namespace lumo2::audio {

/// A block of PCM bytes and the time at which it starts. The sample format is that of the source that made it.
class IAudioChunk : public virtual orlo::ISerializable {
public:
    /// The start of the first frame, in seconds.
    virtual double getTime() const = 0;

    virtual const void* getData() const = 0;

    /// In bytes.
    virtual int getSize() const = 0;

    /// The block itself: changing it changes the chunk's samples.
    virtual orlo::P<orlo::IMemoryBlock> getBuffer() const = 0;
};

} // namespace lumo2::audio
