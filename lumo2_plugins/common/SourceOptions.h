#pragma once

#include "lumo2_plugins/audio/PcmFormat.h"

#include <cstdint>

namespace lumo2::common {

/// The format in which a host wants a source's audio. A host may pass a shorter block than this one, with `size`
/// saying how long it is; the words that it leaves out keep the values below.
struct SourceOptions {
    std::int32_t size = sizeof(SourceOptions); ///< In bytes, this word included.
    std::int32_t unused = 0;
    std::int32_t sampleRate = audio::kCDFormat.sampleRate;
    std::int32_t channels = audio::kCDFormat.channels;
    std::int32_t bytesPerSample = audio::kCDFormat.bytesPerSample;
    std::int32_t reserved[3] = {};
};

} // namespace lumo2::common
