#pragma once

#include "lumo2_plugins/audio/PcmFormat.h"
#include "standins/host/DraftFile.h"

namespace host {

/// Writes PCM as a WAV file, which exists only once it is finished. Failures throw CError.
class WavFile {
public:
    WavFile(const orlo::String& path, const lumo2::audio::PcmFormat& format);

    void append(const void* samples, std::uint32_t size);
    void finish();

    double getSeconds() const;

private:
    DraftFile m_file;
    lumo2::audio::PcmFormat m_format;
    std::uint32_t m_dataSize = 0;
};

} // namespace host
