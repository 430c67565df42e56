/*
 * Declares the disc kind that has audio tracks but no data.
 */
#pragma once

#include "discaccess/discs/CDiscBase.h"
#include "discaccess/discs/TWithAudioTracks.h"

namespace zorvpp {

/// A disc of audio tracks alone.
class CAudioCDDisc final : public TWithAudioTracks<CDiscBase> {
public:
    using TWithAudioTracks::TWithAudioTracks;

    String getTitle() const override;
    // Replaces the library's figure that CDiscBase would give.
    std::uint64_t getCapacityBytes() const override { return 0; }
    P<IFileSystem> getFileSystem() const override;
};

} // namespace zorvpp
