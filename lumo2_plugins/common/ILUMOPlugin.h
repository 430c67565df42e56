#pragma once

#include "lumo2_plugins/common/IPluginExtensions.h"
#include "lumo2_plugins/common/ISource.h"
#include "lumo2_plugins/common/SourceOptions.h"

namespace lumo2::common {

/// The bit for audio in a mask of media kinds.
constexpr int kMediaKindAudio = 2;

/// A plug-in as its host sees it. What it creates may outlive it, but not the library that it came from.
class ILUMOPlugin : public virtual orlo::IBase {
public:
    virtual orlo::String getName() const = 0;

    /// The mask of the media kinds that the plug-in serves.
    virtual int getMediaKinds() const = 0;

    /// A new list of the extensions for these media kinds; never null.
    virtual orlo::P<IPluginExtensions> getExtensions(int mediaKinds) const = 0;

    /// A source that is not yet open, or null when the plug-in serves none of the media kinds, the URI is null or
    /// creation fails. An audio source can be cast to `IAudioSource`. Null options ask for the default format.
    virtual orlo::P<ISource> createSource(const orlo::IURI* uri, int mediaKinds, int unused,
                                          const SourceOptions* options) = 0;

    /// The framework's two further kinds of object. A plug-in that has none returns null.
    virtual orlo::P<orlo::IBase> createSecondaryObject(const orlo::IURI* uri, int mediaKinds, int unused,
                                                       const SourceOptions* options) = 0;
    virtual orlo::P<orlo::IBase> createTertiaryObject(const orlo::IURI* uri, int mediaKinds) = 0;
};

} // namespace lumo2::common
