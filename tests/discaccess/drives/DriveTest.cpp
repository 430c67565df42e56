#include "tests/support/windows/DriveTest.h"

#include "discaccess/CZORVPPException.h"

#include <future>

namespace zorvpp {
namespace {

using namespace std::chrono_literals;
using Drive = DriveTest;

TEST_F(Drive, DescribesItself)
{
    const P<IDrive> drive = newObject<CDrive>(1);
    EXPECT_EQ(drive->getRootURI()->toString(), "file:///S:/");
    EXPECT_EQ(drive->getName(), "Image drive");
    EXPECT_EQ(drive->getRevision(), "1.0");
    EXPECT_TRUE(drive->matchesRootOf(*newObject<CDrive>(1)));
    EXPECT_FALSE(drive->matchesRootOf(*newObject<CDrive>(0)));

    ZORV_StandInFail("ZORV_DriveGetDriverDescriptionW", 0, 1);
    for (const char* description : {"", "Disc images and folders", "Disc images and folders"})
        EXPECT_EQ(drive->getDriverDescription(), description);
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_DriveGetDriverDescriptionW"), 2);
}

TEST_F(Drive, KeepsItsDiscUntilToldToForgetIt)
{
    const P<IDrive> drive = driveWith(L"blank");
    const P<IDisc> disc = drive->getDisc();
    drive->openTray();
    EXPECT_EQ(drive->getDisc().get(), disc.get());

    drive->releaseDisc();
    EXPECT_FALSE(drive->checkDisc());
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_DriveOpenDisc"), 1);

    drive->closeTray();
    EXPECT_TRUE(drive->checkDisc());
}

TEST_F(Drive, ReportsATrayThatWillNotMoveButNotADiscThatWillNotOpen)
{
    insert(L"blank");
    const P<IDrive> drive = newObject<CDrive>(0, newObject<CDiscFactory>(0ms));
    for (const char* function : {"ZORV_DriveOpenTray", "ZORV_DriveCloseTray", "ZORV_DriveOpenDisc"})
        ZORV_StandInFail(function, 0, ZORV_STANDIN_ALWAYS);

    EXPECT_THROW(drive->openTray(), CZORVPPException);
    EXPECT_THROW(drive->closeTray(), CZORVPPException);
    EXPECT_FALSE(drive->checkDisc());
}

TEST_F(Drive, AThreadThatWantsTheDiscWhileAnotherTriesToOpenItTakesWhatThatAttemptFinds)
{
    const P<IDrive> drive = newObject<CDrive>(0, newObject<CDiscFactory>(2s));
    for (const int failures : {3, ZORV_STANDIN_ALWAYS}) {
        SCOPED_TRACE(failures);
        ZORV_StandInReset();
        insert(L"blank");
        drive->releaseDisc();
        ZORV_StandInFail("ZORV_DriveOpenDisc", 0, failures);
        std::future<P<IDisc>> first = std::async(std::launch::async, [&] { return drive->getDisc(); });
        while (ZORV_StandInCountCalls("ZORV_DriveOpenDisc") == 0)
            SwitchToThread();

        const P<IDisc> second = drive->getDisc();
        EXPECT_EQ(second.get(), first.get().get());
        EXPECT_EQ(second != nullptr, failures != ZORV_STANDIN_ALWAYS);
        EXPECT_EQ(ZORV_StandInCountCalls("ZORV_DriveCheckDisc"), 1) << "the second thread tried again";
    }
}

TEST_F(Drive, ListsTheSpeedsForItsDisc)
{
    EXPECT_TRUE(driveWith(L"")->getReadSpeeds(0).empty());

    const P<IDrive> drive = driveWith(L"blank*medium=6");
    EXPECT_EQ(drive->getReadSpeeds(0), (std::vector{8.0, 4.0}));

    ZORV_StandInFail("ZORV_DriveGetReadSpeedList", 0, 1);
    EXPECT_TRUE(drive->getReadSpeeds(0).empty());
}

} // namespace
} // namespace zorvpp
