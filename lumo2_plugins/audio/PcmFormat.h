#pragma once

namespace lumo2::audio {

/// The form of integer PCM: little-endian, unsigned at one byte per sample and signed above.
struct PcmFormat {
    int sampleRate;
    int channels;
    int bytesPerSample;

    constexpr int getBytesPerFrame() const { return channels * bytesPerSample; }

    bool operator==(const PcmFormat&) const = default;
};

/// The format of an audio CD.
constexpr PcmFormat kCDFormat{.sampleRate = 44'100, .channels = 2, .bytesPerSample = 2};

} // namespace lumo2::audio
