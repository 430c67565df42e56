#pragma once

#include "core/object/IBase.h"

namespace zorvpp {

/// The table of contents of a disc with audio tracks. Tracks and blocks are the library's (see zorv2.h).
class IAudioCDDisc : public virtual orlo::IBase {
public:
    /// The number of audio tracks.
    virtual int getSegmentCount() const = 0;
    virtual int getTrackStartBlocks(int track) const = 0;
    virtual int getTrackLengthBlocks(int track) const = 0;
    virtual int getTrackPregap(int track) const = 0;
};

} // namespace zorvpp
