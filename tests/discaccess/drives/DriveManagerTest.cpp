#include "discaccess/CZORVPPException.h"
#include "discaccess/drives/CDriveManager.h"
#include "tests/support/windows/DriveTest.h"
#include "tests/support/windows/MessageListener.h"
#include "tests/support/windows/VolumeBroadcast.h"

#include <future>
#include <utility>

namespace zorvpp {
namespace {

using namespace std::chrono_literals;
using orlo::win32::broadcastVolumes;
using orlo::win32::pumpLikeAHost;

constexpr WPARAM kPendingDiscCheck = 0x465;

/// Writes down each event as the drive's letter and the event's code: "R1 R3 ".
class EventLog final : public orlo::CObject, public virtual IDriveManagerListener {
public:
    void onDriveEvent(IDrive& drive, DriveEvent event) override
    {
        text += orlo::utf8(drive.getRootURI()->getPath())[1] + std::to_string(static_cast<int>(event)) + " ";
    }

    std::string text;
};

/// Throws at every event that it hears of.
class FailingListener final : public orlo::CObject, public virtual IDriveManagerListener {
public:
    void onDriveEvent(IDrive&, DriveEvent) override
    {
        ++heard;
        throw CZORVPPException(L"listener failed");
    }

    int heard = 0;
};

/// At its first event, has another thread add a listener, and waits until it has.
class ListenerThatWaitsForAnother final : public orlo::CObject, public virtual IDriveManagerListener {
public:
    ListenerThatWaitsForAnother(CDriveManager& manager, IDriveManagerListener& other)
        : m_manager(manager)
        , m_other(other)
    {
    }

    void onDriveEvent(IDrive&, DriveEvent) override
    {
        if (std::exchange(m_hasHeard, true))
            return;
        adding = std::async(std::launch::async, [this] { m_manager.addListener(m_other); });
        wasAdded = adding.wait_for(5s) == std::future_status::ready;
    }

    std::future<void> adding; ///< Outlives the call, so that a thread that is kept waiting ends when it returns.
    bool wasAdded = false;

private:
    bool m_hasHeard = false;
    CDriveManager& m_manager;
    IDriveManagerListener& m_other;
};

class DriveManager : public DriveTest {
protected:
    DriveManager() { manager->addListener(*log); }

    P<IDrive> find(const String& folder) const { return manager->findDrive(uri(folder).get()); }

    void pumpUntilLogged(std::string_view event) const
    {
        orlo::win32::pumpUntil([&] { return log->text.find(event) != std::string::npos; });
    }

    const P<EventLog> log = newObject<EventLog>();
    P<CDriveManager> manager = newObject<CDriveManager>();
};

TEST_F(DriveManager, FindsADriveByItsRootAlone)
{
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_EnumerateDrives"), 0);
    EXPECT_EQ(find("FILE:///s:/").get(), manager->getDrive(1).get());
    for (const char* other : {"file:///T:/", "file:///S:/music/", "file:///S:", "other:///S:/", "/S:/"})
        EXPECT_FALSE(find(other)) << other;
    EXPECT_FALSE(manager->findDrive(nullptr));
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_EnumerateDrives"), 1);
}

TEST_F(DriveManager, MakesTheDrivesItLooksAtForgetTheirDiscs)
{
    insert(L"blank", L"R:");
    insert(L"blank", L"S:");
    const P<IDrive> first = manager->getDrive(0);
    const P<IDrive> second = manager->getDrive(1);
    ASSERT_TRUE(first->checkDisc() && second->checkDisc());

    find("file:///R:/");
    EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::discs), 1);
    find("file:///T:/");
    EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::discs), 0);
}

TEST_F(DriveManager, RecoversFromAFailureWhileListingDrives)
{
    const std::pair<const char*, int> failures[] = {
        {"ZORV_EnumerateDrives", 0}, {"ZORV_OpenDrive", 0}, {"ZORV_OpenDrive", 1}, {"ZORV_DriveGetPathW", 1}};
    for (const auto& [function, skip] : failures) {
        manager = newObject<CDriveManager>();
        ZORV_StandInFail(function, skip, 1);
        EXPECT_EQ(descriptionOf<CZORVPPException>([&] { find("file:///S:/"); }), "Injected failure") << function;
        EXPECT_TRUE(find("file:///S:/")) << function;
        EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::drives), 2) << function;
    }
}

TEST_F(DriveManager, ServesTheDrivesBeforeOneThatNeverOpens)
{
    ZORV_StandInFail("ZORV_OpenDrive", 1, ZORV_STANDIN_ALWAYS);
    EXPECT_THROW(find("file:///R:/"), CZORVPPException);
    EXPECT_TRUE(find("file:///R:/"));
}

TEST_F(DriveManager, ServesOneDriveWhileAnotherWaitsForItsDisc)
{
    insert(L"blank");
    const P<IDrive> slow = find("file:///R:/");
    ZORV_StandInFail("ZORV_DriveOpenDisc", 0, ZORV_STANDIN_ALWAYS);
    std::future<bool> check = std::async(std::launch::async, [&] { return slow->checkDisc(); });
    while (ZORV_StandInCountCalls("ZORV_DriveOpenDisc") == 0)
        SwitchToThread();

    EXPECT_FALSE(find("file:///S:/")->checkDisc());
    ZORV_StandInFail("ZORV_DriveOpenDisc", 0, 0);
    EXPECT_TRUE(check.get()) << "the other drive was served only after this one had given up";
}

TEST_F(DriveManager, ReportsOnlyTheVolumesOfListedDrives)
{
    broadcastVolumes(DBT_DEVICEARRIVAL, "R");
    manager->getDrive(0);
    broadcastVolumes(DBT_DEVICEARRIVAL, "AZ");
    broadcastVolumes(DBT_DEVICEARRIVAL, "R", DBT_DEVTYP_OEM);
    broadcastVolumes(DBT_DEVICEQUERYREMOVE, "R");
    broadcastVolumes(DBT_DEVICEREMOVECOMPLETE, "SR");
    pumpLikeAHost();
    EXPECT_EQ(log->text, "R4 S4 ");

    manager->removeListener(*log);
    broadcastVolumes(DBT_DEVICEREMOVECOMPLETE, "R");
    EXPECT_EQ(log->text, "R4 S4 ");
}

TEST_F(DriveManager, PollsAnArrivedDriveEverySecondAndLeavesTheQueueFreeMeanwhile)
{
    manager->getDrive(0);
    insert(L"blank", L"S:");
    ZORV_StandInFail("ZORV_DriveCheckDisc", 0, 2);
    const DWORD start = GetTickCount();
    broadcastVolumes(DBT_DEVICEARRIVAL, "RS");
    pumpLikeAHost();
    EXPECT_EQ(log->text, "R1 S1 ");

    pumpUntilLogged("S3");
    const int seconds = static_cast<int>(GetTickCount() - start) / 1000;
    EXPECT_EQ(log->text, "R1 S1 S3 ");
    EXPECT_GE(seconds, 2);
    EXPECT_LE(ZORV_StandInCountCalls("ZORV_DriveCheckDisc"), 2 * seconds);
}

TEST_F(DriveManager, TellsEveryListenerAndChecksTheDiscWhenOneFails)
{
    const auto failing = newObject<FailingListener>();
    const auto last = newObject<EventLog>();
    manager->addListener(*failing);
    manager->addListener(*last);
    manager->getDrive(0);
    insert(L"blank", L"S:");

    broadcastVolumes(DBT_DEVICEARRIVAL, "RS");
    pumpUntilLogged("S3");
    EXPECT_EQ(log->text, "R1 S1 S3 ");
    EXPECT_EQ(last->text, log->text);
    EXPECT_EQ(failing->heard, 3);
    manager->removeListener(*failing);
    manager->removeListener(*last);
}

TEST_F(DriveManager, CallsItsListenersWithoutHoldingUpAThreadThatChangesTheList)
{
    const auto later = newObject<EventLog>();
    const auto waiting = newObject<ListenerThatWaitsForAnother>(*manager, *later);
    manager->addListener(*waiting);
    manager->notifyListeners(*manager->getDrive(0), DriveEvent::volumeRemoved);
    waiting->adding.get();
    EXPECT_TRUE(waiting->wasAdded);

    manager->notifyListeners(*manager->getDrive(0), DriveEvent::volumeArrived);
    EXPECT_EQ(later->text, "R1 ");
    manager->removeListener(*waiting);
    manager->removeListener(*later);
}

TEST_F(DriveManager, TriesADiscThatOpensLateOnceAMessageAndSoNeverHoldsTheThread)
{
    const auto countOpenings = [] { return ZORV_StandInCountCalls("ZORV_DriveOpenDisc"); };
    manager->getDrive(0);
    insert(L"blank", L"R:");
    ZORV_StandInFail("ZORV_DriveOpenDisc", 0, 2);
    broadcastVolumes(DBT_DEVICEARRIVAL, "R");

    int mostInOneMessage = 0;
    for (MSG message; log->text.find("R3") == std::string::npos && GetMessageW(&message, nullptr, 0, 0);) {
        const int before = countOpenings();
        DispatchMessageW(&message);
        mostInOneMessage = std::max(mostInOneMessage, countOpenings() - before);
    }
    EXPECT_EQ(log->text, "R1 R3 ");
    EXPECT_EQ(countOpenings(), 3);
    EXPECT_EQ(mostInOneMessage, 1);
    EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::discs), 1);
}

TEST_F(DriveManager, StopsPollingWhenTheTimeIsUp)
{
    manager = newObject<CDriveManager>(200ms);
    manager->addListener(*log);
    manager->getDrive(0);
    const DWORD start = GetTickCount();
    broadcastVolumes(DBT_DEVICEARRIVAL, "R");

    pumpUntilLogged("R2");
    EXPECT_EQ(log->text, "R1 R2 ");
    EXPECT_GE(GetTickCount() - start, 200u);
}

TEST_F(DriveManager, IgnoresForgedChecksAndFreesItsOwnWhenItGoes)
{
    manager->getDrive(0);
    broadcastVolumes(DBT_DEVICEARRIVAL, "R");
    for (const LPARAM forged : {0, -1, 0x1234})
        manager->onMessage(WM_DEVICECHANGE, kPendingDiscCheck, forged);

    manager.reset();
    EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::drives), 0);
    pumpLikeAHost();
    EXPECT_EQ(log->text, "R1 ");
}

} // namespace
} // namespace zorvpp
