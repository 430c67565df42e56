/*
 * Serves as the factory for CD audio sources. A host asks for the extension list, then for a
 * source, which gets the host, the plug-in's name, its URI and an output format settled here.
 * Nothing of the URI is parsed at that point: a bad track or drive shows only when the source is
 * opened.
 */
#include "lumo2_plugins/zorv/CPlugin.h"

#include "lumo2_plugins/common/CPluginExtensions.h"
#include "lumo2_plugins/zorv/CZORVSource.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace lumo2::zorv {

using namespace orlo;
using namespace common;

namespace {

audio::PcmFormat readOutputFormat(const SourceOptions* given)
{
    SourceOptions options;
    if (given) {
        // Half a word is no value, so only whole ones replace the defaults.
        const std::size_t size = std::min<std::size_t>(static_cast<std::uint32_t>(given->size), sizeof options);
        // With a size of 18, 18 % 4 = 2 is cut off and 16 bytes are copied: the rate and channels
        // are the host's, bytesPerSample stays the default.
        std::memcpy(&options, given, size - size % sizeof(std::int32_t));
    }
    return {options.sampleRate, options.channels, options.bytesPerSample};
}

} // namespace

CPlugin::CPlugin(P<IPluginHost> host)
    : m_host(std::move(host))
{
}

String CPlugin::getName() const
{
    return "lumo2_zorv";
}

int CPlugin::getMediaKinds() const
{
    return kMediaKindAudio;
}

P<IPluginExtensions> CPlugin::getExtensions(int mediaKinds) const
{
    const P<CPluginExtensions> extensions = newObject<CPluginExtensions>();
    if (mediaKinds & kMediaKindAudio)
        extensions->add("cda");
    return extensions;
}

P<ISource> CPlugin::createSource(const IURI* uri, int mediaKinds, int /*unused*/, const SourceOptions* options)
{
    if (!uri || !(mediaKinds & kMediaKindAudio))
        return nullptr;
    try {
        return newObject<CZORVSource>(m_host, getName(), *uri, readOutputFormat(options));
    } catch (...) {
        return nullptr;
    }
}

P<IBase> CPlugin::createSecondaryObject(const IURI*, int, int, const SourceOptions*)
{
    return nullptr;
}

P<IBase> CPlugin::createTertiaryObject(const IURI*, int)
{
    return nullptr;
}

} // namespace lumo2::zorv
