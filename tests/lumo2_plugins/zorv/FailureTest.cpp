#include "discaccess/CZORVPPException.h"
#include "lumo2_plugins/zorv/CZORVError.h"
#include "tests/lumo2_plugins/zorv/LoadedPlugin.h"

#include <cmath>

namespace lumo2 {
namespace {

using zorv::CZORVError;

class Failure : public PluginTest {
protected:
    // The number in parentheses is the library's error code, which the plug-in's own errors append
    // to the message; errors from the C++ wrapper carry the bare text.
    static constexpr char kInjected[] = "Injected failure (11)";

    // Proves that a source is still usable by a whole cycle of close, open, full read and close.
    // It also serves for sources that are closed or were never opened, since the first close must
    // then do no harm.
    void expectRecovery(IAudioSource& source) const
    {
        source.close();
        EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::streams), 0);
        source.open();
        EXPECT_TRUE(readToEnd(source) == disc.audio(1));
        source.close();
    }
};

TEST_F(Failure, OfTheLibrarysStartIsReportedAndTriedAgain)
{
    const P<IAudioSource> source = createSource(kFirstTrack);
    ZORV_StandInFail("ZORV_Initialize", 0, 1);
    EXPECT_EQ(descriptionOf<CException>([&] { source->open(); }), "Could not create ZORV Object");
    // Both calls are reached only after the library has started, so the same source gets one step
    // further with each failed open.
    for (const char* function : {"ZORV_EnumerateDrives", "ZORV_OpenDrive"}) {
        ZORV_StandInFail(function, 0, 1);
        EXPECT_EQ(descriptionOf<zorvpp::CZORVPPException>([&] { source->open(); }), "Injected failure") << function;
    }
    expectRecovery(*source);
}

// Here the armed failure strikes inside the open of expectRecovery, which must still succeed
// because a later look finds the disc.
TEST_F(Failure, OfALookAtTheDiscOnlyProlongsTheWait)
{
    for (const char* function : {"ZORV_DriveCheckDisc", "ZORV_DriveOpenDisc", "ZORV_DiscHasAudioComponent"}) {
        ZORV_StandInFail(function, 0, 1);
        expectRecovery(*createSource(kFirstTrack));
    }
}

TEST_F(Failure, OfEachCallOfOpenLeavesNoStream)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ZORV_DiscAudioCreatePCMAudioStreamFromSegment", kInjected},
        {"ZORV_PCMAudioStreamSetReadSpeed", kInjected},
        {"ZORV_PCMAudioStreamPrepare", kInjected},
        {"ZORV_PCMAudioStreamOpen", kInjected},
        {"ZORV_PCMAudioStreamGetSampleRate", "CZORVSource::open() - invalid stream format: 0 Hz, 2 channels"},
        {"ZORV_PCMAudioStreamGetChannels", "CZORVSource::open() - invalid stream format: 44100 Hz, 0 channels"},
    };
    const P<IAudioSource> source = createSource(String(kFirstTrack) + "?readspeed=8");
    for (const auto& [function, description] : cases) {
        SCOPED_TRACE(function);
        ZORV_StandInFail(function, 0, 1);
        EXPECT_EQ(descriptionOf<CLUMOError>([&] { source->open(); }), description);
        EXPECT_FALSE(source->isOpen());
        EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::streams), 0);
        EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::discs), 0);
        expectRecovery(*source);
    }
}

TEST_F(Failure, OfTheLibraryCarriesItsCodeAndClonesAsAGeneralError)
{
    try {
        openTrack(4);
        FAIL();
    } catch (const CZORVError& error) {
        EXPECT_EQ(error.getTitle(), "5");
        EXPECT_STREQ(error.what(), "No such audio track: the disc has 3 (5)");
        const P<CException> clone = error.clone();
        // The clone loses the derived type, so a handler for CZORVError no longer matches it; the
        // code survives as the title.
        EXPECT_EQ(typeid(*clone), typeid(CLUMOError));
        EXPECT_EQ(clone->getTitle(), "5");
    }
}

TEST_F(Failure, OfTheConverterFailsTheOpenAndLeavesNeitherStreamNorDisc)
{
    const struct {
        PcmFormat format;
        const char* what;
    } cases[] = {
        {{44100, 2, 3}, "CSampleRateConverter: unsupported target sample size 3"},
        {{44100, 4, 2}, "CZORVSource::open() - no suitable ChannelConversion found for 2 -> 4"},
        {{48000, 5, 2}, "CZORVSource::open() - no suitable ChannelConversion found for 2 -> 5"},
    };
    for (const auto& [format, what] : cases) {
        const P<IAudioSource> source = createSource(kFirstTrack, format);
        EXPECT_EQ(descriptionOf<CLUMOError>([&] { source->open(); }), what);
        EXPECT_FALSE(source->isOpen());
        EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::streams), 0);
        EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::discs), 0) << what;
    }
}

TEST_F(Failure, OfAReadOrASeekLeavesTheSourceWhereItWas)
{
    const P<IAudioSource> source = openTrack(1, {44100, 1, 2});
    ZORV_StandInFail("ZORV_PCMAudioStreamRead", 0, 1);
    EXPECT_EQ(descriptionOf<CZORVError>([&] { source->getNextAudioChunk(); }), kInjected);
    ZORV_StandInFail("ZORV_PCMAudioStreamSeekSamples", 0, 1);
    EXPECT_EQ(descriptionOf<CZORVError>([&] { source->seek(1.0); }), kInjected);
    // NaN fails every comparison, so a plain range check could miss it. 1e15 s at 44100 Hz is
    // 4.41e19 frames, more than a signed 64-bit position can hold.
    for (const double seconds : {double{NAN}, double{INFINITY}, -1e300, 1e15})
        EXPECT_THROW(source->seek(seconds), CLUMOError) << seconds;

    // The one call is the injected failure above: the impossible positions were refused before
    // they reached the library.
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_PCMAudioStreamSeekSamples"), 1);
    // One channel instead of two halves the bytes, and the full length shows that the failed read
    // and seeks skipped nothing.
    EXPECT_EQ(readToEnd(*source).size(), disc.audio(1).size() / 2);
}

TEST_F(Failure, OfTheCallsOfCloseIsIgnored)
{
    const P<IAudioSource> source = openTrack(1);
    ZORV_StandInFail("ZORV_PCMAudioStreamUnprepare", 0, 1);
    ZORV_StandInFail("ZORV_PCMAudioStreamClose", 0, 1);
    expectRecovery(*source);
}

TEST_F(Failure, AFrameCountOutsideTheRequestIsNotBelieved)
{
    const P<IAudioSource> source = openTrack(1);
    // One frame too many would run past the request; -44101 makes the count negative for any
    // request of up to 44100 frames.
    for (const int excess : {1, -44101}) {
        ZORV_StandInOverstateReads(excess);
        EXPECT_THROW(source->getNextAudioChunk(), CLUMOError) << excess;
    }
}

TEST_F(Failure, ADiscEjectedInMidReadIsAnErrorAndNoEnd)
{
    const P<IAudioSource> source = openTrack(1);
    source->getNextAudioChunk();
    ZORV_StandInEject(L"R:");
    EXPECT_EQ(descriptionOf<CZORVError>([&] { source->getNextAudioChunk(); }), "The disc is not in the drive (4)");
    ZORV_StandInInsert(L"R:", disc.items().c_str());
    expectRecovery(*source);
}

TEST_F(Failure, ASourceThatIsNotOpenNeverCallsTheLibrary)
{
    const P<IAudioSource> closed = openTrack(1);
    closed->close();
    // Taken after the close, which itself calls the library. The second source is created after
    // this point, so creating one must not call it either.
    const int calls = ZORV_StandInCountCalls(nullptr);
    for (const P<IAudioSource>& source : {closed, createSource(kFirstTrack)}) {
        EXPECT_TRUE(source->isEndOfStream());
        EXPECT_THROW(source->getNextAudioChunk(), CLUMOError);
        source->seek(1.0);
        source->close();
    }
    EXPECT_EQ(ZORV_StandInCountCalls(nullptr), calls);
}

} // namespace
} // namespace lumo2
