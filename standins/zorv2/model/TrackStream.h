#pragma once

#include "standins/zorv2/model/Drive.h"

#include <cstdint>
#include <fstream>

namespace zorv2 {

/// The frames of one audio track, read from the image as they are asked for. What can fail throws Failure.
class TrackStream {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    TrackStream(Disc disc, int segment);

    void prepare();
    void open();
    void unprepare();

    /// Returns how many frames it read: fewer than asked for only at the end of the track.
    int read(void* buffer, int frames);
    void seek(std::int64_t frame);

    std::int64_t position() const { return m_position; }
    std::int64_t length() const;

private:
    void requireOpen() const;

    Disc m_disc;
    Segment m_segment;
    bool m_isPrepared = false;
    std::ifstream m_image;
    std::int64_t m_position = 0;
};

} // namespace zorv2
