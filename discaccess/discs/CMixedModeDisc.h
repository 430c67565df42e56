#pragma once

#include "discaccess/discs/CDataDisc.h"
#include "discaccess/discs/TWithAudioTracks.h"

namespace zorvpp {

/// A data disc that also has audio tracks.
class CMixedModeDisc final : public TWithAudioTracks<CDataDisc> {
public:
    using TWithAudioTracks::TWithAudioTracks;
};

} // namespace zorvpp
