#pragma once

#include "lumo2_plugins/audio/IAudioChunk.h"
#include "lumo2_plugins/common/ISource.h"

namespace lumo2::common {

/// The bits of a channel layout.
constexpr int kSpeakerFrontLeft = 1;
constexpr int kSpeakerFrontRight = 2;
constexpr int kSpeakerFrontCentre = 4;

/// A source of interleaved PCM. The format getters answer what the host asked for, open or not.
class IAudioSource : public virtual ISource {
public:
    virtual orlo::P<orlo::IBase> getObjectProperty() const = 0;
    virtual void setObjectProperty(orlo::IBase* value) = 0;

    /// Returns up to about a second of audio, possibly none. Throws CLUMOEOFError once the stream has ended, and
    /// CLUMOError when the source is not open or reading fails.
    virtual orlo::P<audio::IAudioChunk> getNextAudioChunk() = 0;

    virtual int getSampleRate() const = 0;
    virtual int getChannels() const = 0;
    virtual int getBytesPerSample() const = 0;

    /// The `kSpeaker` bits of the channels, or 0 when the source does not say.
    virtual int getChannelLayout() const = 0;
};

} // namespace lumo2::common
