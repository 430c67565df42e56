#pragma once

#include "discaccess/zorv2.h"
#include "lumo2_plugins/audio/PcmFormat.h"
#include "windows/support/TUniqueHandle.h"

#include <cstdint>

namespace lumo2::zorv {

/// One audio track as an open stream of the disc library. A failed call of the library throws CZORVError, and an
/// answer that cannot be true CLUMOError.
class PcmStream {
public:
    /// Tracks count from 0. A read speed that is not above 0 leaves the library's own.
    PcmStream(ZORV_HANDLE disc, int track, double readSpeed);

    const audio::PcmFormat& getFormat() const { return m_format; }

    /// Approximately, in seconds.
    double getLength() const;

    /// The index of the next frame.
    std::int64_t getPosition() const;

    bool isAtEnd() const;

    /// Reads at most so many frames, and returns how many it did.
    int read(void* buffer, int frames);

    void seek(std::int64_t frame);

private:
    static void close(ZORV_HANDLE stream) { ZORV_PCMAudioStreamClose(stream); }
    static void unprepare(ZORV_HANDLE stream) { ZORV_PCMAudioStreamUnprepare(stream); }

    orlo::win32::TUniqueHandle<ZORV_HANDLE, close> m_handle;
    orlo::win32::TUniqueHandle<ZORV_HANDLE, unprepare> m_preparation;
    audio::PcmFormat m_format{};
};

} // namespace lumo2::zorv
