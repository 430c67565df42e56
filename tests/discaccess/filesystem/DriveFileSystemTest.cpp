#include "core/containers/Enumeration.h"
#include "core/errors/CMethodNotImplementedError.h"
#include "data/filesystem/IFileSystemManager.h"
#include "discaccess/CZORVPPException.h"
#include "discaccess/filesystem/CDriveFileSystem.h"
#include "discaccess/filesystem/CNoDiscFileSystem.h"
#include "tests/discaccess/filesystem/Listing.h"
#include "tests/support/FileListeners.h"
#include "tests/support/windows/DriveTest.h"

namespace zorvpp {
namespace {

using DriveFileSystem = DriveTest;

std::string rootsOf(const orlo::IFileSystem& fileSystem)
{
    std::string roots;
    for (const PC<IURI>& root : orlo::itemsOf<const IURI>(fileSystem.getRootURIs()))
        roots += orlo::utf8(root->toString()) + " ";
    return roots;
}

TEST_F(DriveFileSystem, ShowsWhatIsInTheDrive)
{
    const DiscImage audio({{.sectors = 1}, {.sectors = 1}});
    const DiscImage mixed({{.sectors = 1, .isData = true}, {.sectors = 1}});
    const DiscImage data;
    mixed.addFile("setup.exe", 1);
    data.addFile("docs/a.txt", 1);
    const struct {
        std::wstring items;
        const char* name;
        const char* entries;
        bool claimsVolumeIDs;
    } cases[] = {
        {L"", "(R:) Image drive", "", false},
        {L"blank", "(R:) Blank CD-R", "", false},
        {audio.items(), "(R:) Audio CD", "Track01.cda Track02.cda", true},
        {data.items() + L"*title=BACKUP", "(R:) BACKUP", "docs(a.txt)", true},
        {mixed.items() + L"*title=GAME", "(R:) GAME", "setup.exe", true},
    };
    const P<IURI> root = uri("file:///R:/");
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const P<IDrive> drive = driveWith(expected.items);
        const P<IFileSystem> fileSystem = drive->getFileSystem();
        EXPECT_EQ(rootsOf(*fileSystem), "file:///R:/ ");
        EXPECT_TRUE(fileSystem->canHandle(*uri("file:///r:/any/thing")));
        EXPECT_FALSE(fileSystem->canHandle(*uri("file:///S:/")));
        EXPECT_EQ(fileSystem->isVolumeID("any"), expected.claimsVolumeIDs);
        EXPECT_EQ(listing(fileSystem->createCursor(*root)), expected.entries);
        EXPECT_EQ(listing(fileSystem->createFolderCursor(*root, "*.none")), expected.entries);

        const P<orlo::IFileObject> top = fileSystem->getFileObject(*uri("file:///r:/"));
        EXPECT_EQ(top->getName(), expected.name);
        EXPECT_EQ(top->getURI()->toString(), "file:///R:/");
        EXPECT_TRUE(top->isFolder() && !top->isFile());
        EXPECT_EQ(top->getFlags(), 0u);

        EXPECT_FALSE(fileSystem->deleteTree(*root, false));
        EXPECT_THROW(fileSystem->copyFile(*root, *root, true, nullptr), orlo::CMethodNotImplementedError);
    }
}

TEST_F(DriveFileSystem, WithoutADiscHasACursorThatStandsOnTheDriveAndFollowsIt)
{
    const P<IDrive> drive = driveWith(L"");
    const P<orlo::IFileObjectCursor> cursor = drive->getFileSystem()->createCursor(*uri("other:any"));
    EXPECT_FALSE(cursor->next());
    EXPECT_FALSE(cursor->createChildCursor());
    EXPECT_EQ(cursor->getName(), "(R:) Image drive");

    insert(L"blank");
    EXPECT_EQ(cursor->getName(), "(R:) Blank CD-R");
}

TEST_F(DriveFileSystem, RelaysTheEventsOfItsCurrentInnerFileSystemAlone)
{
    const P<IDrive> drive = driveWith(L"");
    const auto first = newObject<CNoDiscFileSystem>(*drive);
    const auto second = newObject<CNoDiscFileSystem>(*drive);
    std::string events;
    const auto log = newObject<orlo::CVolumeLog>("", events);
    auto fileSystem = newObject<CDriveFileSystem>(*drive);
    fileSystem->addStrongVolumeListener(log);

    fileSystem->setInnerFileSystem(first);
    for (const DriveEvent event : {DriveEvent::volumeArrived, DriveEvent::discWaitTimedOut, DriveEvent::discReady})
        first->onDriveEvent(event);
    EXPECT_EQ(events, "+ ");
    EXPECT_EQ(log->reporter, first.get());

    fileSystem->setInnerFileSystem(second);
    first->onDriveEvent(DriveEvent::discReady);
    second->onDriveEvent(DriveEvent::volumeRemoved);
    fileSystem.reset();
    second->onDriveEvent(DriveEvent::discReady);
    EXPECT_EQ(events, "+ - ");
}

TEST_F(DriveFileSystem, AnswersThroughTheManagerAndKeepsItsListenersWhileDiscsChange)
{
    const DiscImage data;
    const DiscImage audio({{.sectors = 1}, {.sectors = 1}});
    data.addFile("a.txt", 7);
    const P<IDrive> drive = driveWith(data.items());
    const P<IFileSystem> fileSystem = drive->getFileSystem();
    const auto change = [&](const std::wstring& items) {
        insert(items);
        drive->releaseDisc();
        EXPECT_EQ(drive->getFileSystem().get(), fileSystem.get());
    };
    std::string events;
    const auto log = newObject<orlo::CVolumeLog>("", events);
    const P<IURI> root = drive->getRootURI();
    orlo::IFileSystemManager& manager = *orlo::getFileSystemManager();
    manager.addFileSystem(fileSystem);
    manager.addVolumeListener(*log);

    EXPECT_TRUE(rootsOf(manager).ends_with("file:///R:/ "));
    EXPECT_TRUE(manager.getVolumeIDs(orlo::null)) << "the drive's lack of a list does no harm";
    EXPECT_EQ(manager.getFileSize(*uri("file:///R:/A.TXT")), 7u);
    EXPECT_FALSE(manager.fileExists(*uri("file:///R:/b.txt")));

    change(L"");
    EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::discs), 0);
    EXPECT_EQ(manager.getFileObject(*root)->getName(), "(R:) Image drive");

    change(audio.items());
    EXPECT_EQ(listing(manager.createCursor(*root)), "Track01.cda Track02.cda");
    orlo::castOrThrow<orlo::IFileSystemVolumeListener>(fileSystem)->onVolumeArrived(*fileSystem, *root);
    EXPECT_EQ(events, "+file:///R:/ ");

    manager.removeVolumeListener(*log);
    manager.removeFileSystem(*fileSystem);
}

TEST_F(DriveFileSystem, TellsEveryListenerAndThenWhatOneThrew)
{
    const P<IDrive> drive = driveWith(L"blank");
    const P<IFileSystem> fileSystem = drive->getFileSystem();
    const P<IURI> root = drive->getRootURI();
    std::string events;
    const auto failing = newObject<orlo::CVolumeLog>("failing", events);
    failing->afterEvent = [] { throw CZORVPPException(L"listener failed"); };
    fileSystem->addVolumeListener(*failing);
    fileSystem->addStrongVolumeListener(newObject<orlo::CVolumeLog>("last", events));

    const auto listener = orlo::castOrThrow<orlo::IFileSystemVolumeListener>(fileSystem);
    EXPECT_THROW(listener->onVolumeArrived(*fileSystem, *root), CZORVPPException);
    EXPECT_THROW(listener->onVolumeRemoved(*fileSystem, *root), CZORVPPException);
    EXPECT_EQ(events, "failing+file:///R:/ last+file:///R:/ failing-file:///R:/ last-file:///R:/ ");
    fileSystem->removeVolumeListener(*failing);
}

} // namespace
} // namespace zorvpp
