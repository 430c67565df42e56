#include "core/errors/CParseError.h"
#include "lumo2_plugins/common/CLUMOError.h"
#include "tests/lumo2_plugins/zorv/LoadedPlugin.h"
#include "tests/lumo2_plugins/zorv/ModuleImage.h"

#include <future>

namespace lumo2 {
namespace {

using Opening = PluginTest;
using Lines = std::vector<std::string>;

int countDiscChecks()
{
    return ZORV_StandInCountCalls("ZORV_DriveCheckDisc");
}

TEST_F(Opening, LogsItsStepsAndIsDoneOnce)
{
    // The source gets the plain letter and the log shows it as UTF-8 escapes. The number 02 at the
    // end of the name becomes track index 1, as indexes count from 0.
    const std::string uri = "file:///r:/p%C3%AFste02.cda?x=1&ReadSpeed=8";
    const P<IAudioSource> source = createSource(L"file:///r:/p\u00EFste02.cda?x=1&ReadSpeed=8");
    EXPECT_EQ(source->getLength(), -1.0);
    source->open();
    EXPECT_TRUE(source->isOpen());
    EXPECT_EQ(host->takeLog(),
              (Lines{"2: CZORVSource: trying to open " + uri, "2: CZORVSource::open() - Track index 1",
                     "2: CZORVSource::open() - Read speed 8.000000", "2: CZORVSource: " + uri + " opened"}));

    const int calls = ZORV_StandInCountCalls(nullptr);
    source->open();
    // Opening an open source must not reach the library again.
    EXPECT_EQ(ZORV_StandInCountCalls(nullptr), calls);

    source->close();
    EXPECT_FALSE(source->isOpen());
    // The length is -1.0 before the first open, but stays known after closing.
    EXPECT_EQ(source->getLength(), 1.0);
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_PCMAudioStreamUnprepare"), 1);
    // The first message comes from the repeated open(), which logs its attempt before it finds the
    // source already open.
    EXPECT_EQ(host->takeLog(), (Lines{"2: CZORVSource: trying to open " + uri, "2: CZORVSource: " + uri + " closed"}));
}

TEST_F(Opening, PassesOnlyAPositiveReadSpeed)
{
    // A missing, empty, zero or negative speed must neither fail the opening nor reach the drive.
    for (const char* query : {"", "?readspeed=", "?other=1", "?readspeed=0", "?readspeed=-4"})
        createSource(String(kFirstTrack) + query)->open();
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_PCMAudioStreamSetReadSpeed"), 0);

    createSource(String(kFirstTrack) + "?readspeed=2.5&other=1")->open();
    EXPECT_EQ(ZORV_StandInGetReadSpeed(), 2.5);
}

TEST_F(Opening, RefusesAMalformedUriBeforeItLooksForADrive)
{
    const auto failureOf = [&](const char* uri) {
        return descriptionOf<CParseError>([&] { createSource(uri)->open(); });
    };
    // The number takes two characters: "Track1" ends in "k1", which is no integer.
    for (const char* uri : {"file:///R:/Track1.cda", "file:///R:/Track1", "file:///R:/a", "file:///R:/", ""})
        EXPECT_EQ(failureOf(uri), "Error parsing integer.") << uri;
    EXPECT_EQ(failureOf("file:///R:/Track01.cda?readspeed=fast"), "Error parsing floating point value.");
    EXPECT_EQ(ZORV_StandInCountCalls(nullptr), 0);
}

TEST_F(Opening, NeedsTheRootFolderOfADrive)
{
    // The track number is valid in all four, so parsing succeeds and the search for the drive is
    // what fails.
    for (const String uri :
         {"file:///S:/Track01.cda", "file:///R:/a/Track01.cda", "x:///R:/Track01.cda", "Track01.cda"})
        EXPECT_EQ(descriptionOf<CLUMOError>([&] { createSource(uri)->open(); }),
                  "[CZORVSource::open] Could not find drive for uri '" + uri + "'");
}

TEST_F(Opening, SeesTheDiscThatIsInTheDriveNow)
{
    const P<IAudioSource> source = openTrack(1);
    // Without this the second open() would do nothing, and the source would go on with the first
    // disc.
    source->close();
    const DiscImage other({TrackPlan{.sectors = 3, .content = {1, 2, 3}}});
    ZORV_StandInInsert(L"R:", other.items().c_str());
    source->open();
    EXPECT_TRUE(readToEnd(*source) == other.audio(1));
}

TEST_F(Opening, HandlesMessagesWhileItWaitsForALateDisc)
{
    // The disc goes in only if the wait dispatches this thread's timer.
    static const DiscImage* late;
    // A TIMERPROC is a plain function pointer, so the lambda cannot capture the disc and reaches
    // it through this static.
    late = &disc;
    const TIMERPROC insert = [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        // The timer keeps firing until the source has looked into the empty drive once; killing it
        // then makes the insertion happen once.
        if (countDiscChecks() > 0 && KillTimer(nullptr, timer))
            ZORV_StandInInsert(L"Q:", late->items().c_str());
    };
    // Without a window the system chooses the timer's id, so the callback kills the id it is
    // handed.
    SetTimer(nullptr, 0, 50, insert);

    const P<IAudioSource> source = createSource("file:///Q:/Track03.cda");
    source->open();
    EXPECT_TRUE(readToEnd(*source) == disc.audio(3));
}

/// A clock on which each look into a drive takes a second, and which wraps around after five of them.
DWORD WINAPI tickOncePerDiscCheck()
{
    // With no checks made this is -5000 as an unsigned number, and the fifth check brings it to 0.
    // Elapsed time comes out right only by unsigned subtraction.
    return (countDiscChecks() - 5) * 1000;
}

TEST_F(Opening, GivesUpOnAnEmptyDriveAfterFifteenSeconds)
{
    ModuleImage(library.get()).replaceImport("GetTickCount", tickOncePerDiscCheck);
    const P<IAudioSource> source = createSource("file:///Q:/Track01.cda");
    EXPECT_EQ(descriptionOf<CLUMOError>([&] { source->open(); }), "CZORVSource::open() - could not fetch disc");
    // Sixteen looks a second apart span fifteen seconds.
    EXPECT_EQ(countDiscChecks(), 16);
    EXPECT_FALSE(source->isOpen());
}

TEST_F(Opening, HoldsUpNoOtherSourceWhileItWaits)
{
    const P<IAudioSource> waiting = createSource("file:///Q:/Track03.cda");
    auto opened = std::async(std::launch::async, [&] { waiting->open(); });
    // Goes on only when the other thread has found the drive empty, so that it is in its wait.
    while (countDiscChecks() == 0)
        Sleep(1);

    // Were any of these to wait for the other thread, its time would run out before the disc goes in.
    EXPECT_TRUE(readToEnd(*openTrack(2)) == disc.audio(2));
    EXPECT_EQ(waiting->getLength(), -1.0);
    ZORV_StandInInsert(L"Q:", disc.items().c_str());
    // Passes on an exception that open() threw on the other thread.
    EXPECT_NO_THROW(opened.get());
}

} // namespace
} // namespace lumo2
