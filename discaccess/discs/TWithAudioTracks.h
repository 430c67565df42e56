/*
 * Answers the table of contents straight from the library, through the handle of the disc class it
 * derives from, and stores nothing.
 */
#pragma once

#include "discaccess/discs/IAudioCDDisc.h"
#include "discaccess/zorv2.h"

namespace zorvpp {

/// Adds the table of contents to a class of disc.
template <class Disc>
class TWithAudioTracks : public Disc, public virtual IAudioCDDisc {
public:
    using Disc::Disc;
    using Disc::getHandle;

    // The base depends on the template parameter, so a bare getHandle() compiles only thanks to
    // the using-declaration above.
    int getSegmentCount() const override { return ZORV_DiscAudioGetSegmentCount(getHandle()); }
    int getTrackStartBlocks(int track) const override { return ZORV_DiscGetTrackStartBlocks(getHandle(), track); }
    int getTrackLengthBlocks(int track) const override { return ZORV_DiscGetTrackLengthBlocks(getHandle(), track); }
    int getTrackPregap(int track) const override { return ZORV_DiscGetTrackPregap(getHandle(), track); }
};

} // namespace zorvpp
