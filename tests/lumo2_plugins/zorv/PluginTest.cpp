/*
 * Checks the plug-in object and the sources it hands out, mostly before they open. Media kinds are
 * bits of a mask, in which 2 stands for audio, and the tests vary that mask, the URI and the raw
 * option bytes to see what createSource() accepts. Other tests check that a source depends on
 * neither the plug-in nor the caller's URI once it is made.
 */
#include "core/object/Cast.h"
#include "data/uri/CURI.h"
#include "tests/lumo2_plugins/zorv/LoadedPlugin.h"

#include <array>

namespace lumo2 {
namespace {

using Plugin = PluginTest;

TEST_F(Plugin, ServesAudioFromCdaFilesAndNothingElse)
{
    EXPECT_EQ(plugin->getName(), "lumo2_zorv");
    EXPECT_EQ(plugin->getMediaKinds(), 2);
    // Every bit but the audio one is set, so no extension may be offered.
    EXPECT_EQ(plugin->getExtensions(~2)->getCount(), 0);
    ASSERT_EQ(plugin->getExtensions(3)->getCount(), 1);
    EXPECT_EQ(plugin->getExtensions(2)->get(0), "cda");

    const P<CURI> uri = newObject<CURI>(kFirstTrack);
    EXPECT_TRUE(plugin->createSource(uri.get(), 3, 0, nullptr));
    // A mask without the audio bit gives no source, even for a good URI.
    EXPECT_FALSE(plugin->createSource(uri.get(), 1, 0, nullptr));
    EXPECT_FALSE(plugin->createSource(nullptr, 2, 0, nullptr));
    EXPECT_FALSE(plugin->createSecondaryObject(uri.get(), 2, 0, nullptr));
    EXPECT_FALSE(plugin->createTertiaryObject(uri.get(), 2));
}

TEST_F(Plugin, ReadsAsMuchOfTheOptionsAsTheirSizeSays)
{
    const P<CURI> uri = newObject<CURI>(kFirstTrack);
    const auto formatFor = [&](const SourceOptions* options) {
        const P<IAudioSource> source = cast<IAudioSource>(plugin->createSource(uri.get(), 2, 0, options));
        return std::array{source->getSampleRate(), source->getChannels(), source->getBytesPerSample()};
    };
    EXPECT_EQ(formatFor(nullptr), (std::array{44100, 2, 2}));

    const std::pair<int, std::array<int, 3>> cases[] = {
        {0, {44100, 2, 2}},  {10, {44100, 2, 2}},      {16, {96000, 6, 2}},
        {20, {96000, 6, 1}}, {INT_MAX, {96000, 6, 1}}, {-1, {96000, 6, 1}},
    };
    for (const auto& [size, expected] : cases) {
        // The words lie 4 bytes apart: the rate ends at byte 12, the channels at 16 and the sample
        // size at 20. Size 10 thus covers no whole field and keeps the defaults, while 16 takes
        // rate and channels but leaves 2 bytes per sample. Size -1 must count as large.
        const std::int32_t words[8] = {size, 7, 96000, 6, 1, 7, 7, 7};
        EXPECT_EQ(formatFor(reinterpret_cast<const SourceOptions*>(words)), expected) << size;
    }
}

TEST_F(Plugin, MakesSourcesThatOutliveItAndTheUri)
{
    const P<CURI> uri = newObject<CURI>(kFirstTrack);
    const P<IAudioSource> source = cast<IAudioSource>(plugin->createSource(uri.get(), 2, 0, nullptr));
    // The source must have its own copy of the URI: with this query, open() would fail to parse
    // the speed.
    uri->setQuery("readspeed=fast");
    plugin.reset();
    host.reset();

    EXPECT_EQ(source->getURI()->toString(), kFirstTrack);
    source->open();
    EXPECT_TRUE(readToEnd(*source) == disc.audio(1));
}

TEST_F(Plugin, MakesSourcesThatAnswerTheirPropertiesUnopened)
{
    // The layout follows the channels asked for, not the two on the disc.
    for (const auto& [channels, layout] : {std::pair{1, 4}, {2, 3}, {6, 0}})
        EXPECT_EQ(createSource(kFirstTrack, {44100, channels, 2})->getChannelLayout(), layout);

    const P<IAudioSource> source = createSource(kFirstTrack);
    EXPECT_EQ(source->getName(), "lumo2_zorv");
    EXPECT_EQ(source->getIntegerProperty(), 100);
    EXPECT_TRUE(source->getBooleanProperty());
    EXPECT_EQ(source->getDoubleProperty(), 0.0);
    source->setDoubleProperty(2.5);
    EXPECT_EQ(source->getDoubleProperty(), 2.5);
    source->setObjectProperty(host.get());
    // The object that was set is not kept.
    EXPECT_FALSE(source->getObjectProperty());
}

} // namespace
} // namespace lumo2
