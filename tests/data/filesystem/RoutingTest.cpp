/*
 * Exercises the file system manager against fake file systems that record the last request they
 * received. A MountedFake registers itself with the manager and is gone from it when its scope
 * ends, so the order of the declarations is the order of registration. Requests are routed by
 * whether a file system accepts the URI or volume ID, lists are merged over all of them, and
 * volume events travel from a fake through the manager to the listeners. The listeners append to a
 * shared log, which shows both who was told and in which order.
 */
#include "core/containers/Enumeration.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CInvalidVolumeIDError.h"
#include "core/errors/CURITypeNotSupportedError.h"
#include "data/filesystem/CFileSystemManager.h"
#include "data/filesystem/IFileInformation.h"
#include "data/filesystem/IFileObjectCursor.h"
#include "data/filesystem/IFileSystemVolume.h"
#include "data/uri/CURI.h"
#include "data/values/IFileTimes.h"
#include "tests/support/CFakeFileSystem.h"
#include "tests/support/FileListeners.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

// A space follows each item, the last one included, so expected texts end in a space.
std::string joined(const P<IConstEnum>& items)
{
    std::string text;
    for (const PC<IBase>& item : itemsOf<const IBase>(items))
        text += utf8(item->toString()) + " ";
    return text;
}

class Routing : public testing::Test {
protected:
    // As a member of the fixture the manager outlives the fakes mounted in a test's body, which
    // need it when they leave.
    const P<IFileSystemManager> manager = newObject<CFileSystemManager>();
};

TEST_F(Routing, HandsEachRequestToTheFirstOrTheLastFileSystemThatAcceptsIt)
{
    // Two fakes accept the scheme "a", so the one that answers shows from which end the manager
    // searched; the outer two must never be asked to act.
    const MountedFake before(*manager, "other");
    const MountedFake first(*manager, "a");
    const MountedFake last(*manager, "a");
    const MountedFake after(*manager, "other");
    const P<IURI> uri = last->put("/f/");
    const struct {
        const char* name;
        const MountedFake& expected;
        std::function<void()> call;
    } requests[] = {
        {"getVolume", last, [&] { manager->getVolume(*uri); }},
        {"getVolumeByID", last, [&] { manager->getVolumeByID("a:1"); }},
        {"getFreeSpace", last, [&] { manager->getFreeSpace(*uri); }},
        {"getPathURIs", last, [&] { manager->getPathURIs(*uri); }},
        {"createFolderCursor", last, [&] { manager->createFolderCursor(*uri, null); }},
        {"createCursor", last, [&] { manager->createCursor(*uri); }},
        {"getFileObject", last, [&] { manager->getFileObject(*uri); }},
        {"isVirtual", first, [&] { manager->isVirtual(*uri); }},
        {"getFileInformation", first, [&] { manager->getFileInformation(*uri); }},
        {"deleteFile", first, [&] { manager->deleteFile(*uri, false); }},
        {"deleteFolder", first, [&] { manager->deleteFolder(*uri, false); }},
        {"deleteTree", first, [&] { manager->deleteTree(*uri, false); }},
        {"createFolder", first, [&] { manager->createFolder(*uri, false); }},
    };
    for (const auto& [name, expected, call] : requests) {
        call();
        // A fake remembers only its latest request, so this check has to follow each call at once.
        EXPECT_EQ(expected->lastRequest, name);
    }
    EXPECT_EQ(before->lastRequest + after->lastRequest, "");
}

TEST_F(Routing, RefusesWhatNoFileSystemAccepts)
{
    const CURI uri(String("a:/f"));
    {
        // The scope unmounts the fake at its end; the same URI and ID are accepted inside it and
        // refused after it.
        const MountedFake fake(*manager, "a");
        EXPECT_TRUE(manager->canHandle(uri));
        EXPECT_TRUE(manager->isVolumeID("a:1"));
    }
    EXPECT_FALSE(manager->canHandle(uri));
    EXPECT_FALSE(manager->isVolumeID("a:1"));
    EXPECT_THROW(manager->getVolume(uri), CURITypeNotSupportedError);
    EXPECT_THROW(manager->createFolder(uri, false), CURITypeNotSupportedError);
    EXPECT_THROW(manager->getVolumeByID("a:1"), CInvalidVolumeIDError);
    // With nobody to ask, deleting a file and looking for one answer false, whereas getting a
    // volume or creating a folder throws.
    EXPECT_FALSE(manager->deleteFile(uri, false));
    EXPECT_FALSE(manager->fileExists(uri));
    EXPECT_FALSE(manager->getRootURIs()->hasNext());
}

TEST_F(Routing, MergesRootsAndVolumesInTheOrderOfRegistration)
{
    // Mounted against the alphabet, so that a sorted result could not pass for one in order of
    // registration.
    const MountedFake b(*manager, "b");
    const MountedFake a(*manager, "a");

    EXPECT_EQ(joined(manager->getRootURIs()), "b:/ a:/ ");
    EXPECT_EQ(joined(manager->getVolumeIDs(null)), "b:1 a:1 ");
    EXPECT_EQ(joined(manager->getVolumeIDs("a")), "a:1 ");
}

TEST_F(Routing, PassesOverNoFileSystemWhenAnotherRemovesItselfOnBeingAsked)
{
    const auto leaving = newObject<CFakeFileSystem>("leaving");
    // Being asked shortens the manager's list while the manager is walking through it. A walk by
    // index over the live list would then step over the next file system.
    leaving->onAsked = [&] { manager->removeFileSystem(*leaving); };
    const MountedFake before(*manager, "a");

    manager->addFileSystem(leaving);
    const MountedFake after(*manager, "b");
    // The file system that left during the call still has its root in the result, and "b" behind
    // it is not lost.
    EXPECT_EQ(joined(manager->getRootURIs()), "a:/ leaving:/ b:/ ");

    // It is added again because the first walk removed it. Now "c" comes right after it, and the
    // search for who creates the folder must still reach "c".
    manager->addFileSystem(leaving);
    const MountedFake last(*manager, "c");
    EXPECT_TRUE(manager->createFolder(*last->uri("/new/"), false));
}

TEST_F(Routing, TellsFilesFromFoldersByTheEntryAndByTheFinalSlash)
{
    const MountedFake fake(*manager, "a");
    const P<IURI> file = fake->put("/folder/file", "12345");

    EXPECT_TRUE(manager->fileExists(*file));
    EXPECT_TRUE(manager->folderExists(*fake->uri("/folder/")));
    EXPECT_FALSE(manager->folderExists(*fake->uri("/folder")));
    EXPECT_EQ(manager->getFileSize(*file), 5U);
    // A folder is no file with or without the final slash, and asking for its size fails just as
    // for a missing entry.
    for (const char* path : {"/folder", "/folder/", "/missing"}) {
        EXPECT_FALSE(manager->fileExists(*fake->uri(path))) << path;
        EXPECT_THROW(manager->getFileSize(*fake->uri(path)), CFileNotFoundError) << path;
    }
}

TEST_F(Routing, GivesFileTimesInWholeMilliseconds)
{
    const MountedFake fake(*manager, "a");
    const P<IFileTimes> times = manager->getFileTimes(*fake->put("/file"));

    // The three times differ, so a mix-up between them would show.
    EXPECT_EQ(times->getCreationTimeValue(), 1U);
    EXPECT_EQ(times->getLastAccessTimeValue(), 2U);
    EXPECT_EQ(times->getLastWriteTimeValue(), 3U);
    EXPECT_THROW(manager->getFileTimes(*fake->uri("/missing")), CFileNotFoundError);
}

TEST_F(Routing, ListensToItsFileSystemsExactlyWhileItHasListeners)
{
    std::string log;
    const auto one = newObject<CVolumeLog>("one", log);
    const auto two = newObject<CVolumeLog>("two", log);
    const MountedFake early(*manager, "a");
    EXPECT_TRUE(early->listeners.empty());

    // The manager attaches itself to its file systems with its first listener, and once only: two
    // listeners still make one entry in each fake. A file system added meanwhile is attached as
    // well.
    manager->addVolumeListener(*one);
    manager->addStrongVolumeListener(two);
    const MountedFake late(*manager, "b");
    manager->removeVolumeListener(*one);
    EXPECT_EQ(early->listeners.size(), 1U);
    EXPECT_EQ(late->listeners.size(), 1U);

    // Removal from the manager detaches a file system even while listeners remain; the others are
    // detached when the last listener goes.
    manager->removeFileSystem(*late);
    EXPECT_TRUE(late->listeners.empty());
    manager->removeVolumeListener(*two);
    EXPECT_TRUE(early->listeners.empty());
}

TEST_F(Routing, RelaysVolumeEventsAsItsOwnToTheNewestListenerFirst)
{
    std::string log;
    const MountedFake fake(*manager, "a");
    const auto once = newObject<CVolumeLog>("once", log);
    // The listener removes itself in the middle of an event, and "kept", which is told after it,
    // must still hear of that same event.
    once->afterEvent = [&] { manager->removeVolumeListener(*once); };
    manager->addStrongVolumeListener(newObject<CVolumeLog>("kept", log));
    manager->addVolumeListener(*once);

    // The fake's only listener is the manager's, so calling it plays the part of a file system
    // that reports a volume.
    fake->listeners.at(0)->onVolumeArrived(*fake, *fake->uri("/x/"));
    fake->listeners.at(0)->onVolumeRemoved(*fake, *fake->uri("/x/"));

    EXPECT_EQ(log, "once+a:/x/ kept+a:/x/ kept-a:/x/ ");
    // Listeners see the manager as the source, not the fake the event came from.
    EXPECT_EQ(once->reporter, manager.get());
}

TEST_F(Routing, RelaysAVolumeEventToEveryListenerAndThenWhatOneThrew)
{
    std::string log;
    const MountedFake fake(*manager, "a");
    const auto thrower = newObject<CVolumeLog>("thrower", log);
    thrower->afterEvent = [] { throw CInvalidArgError(L"location"); };
    // The thrower stands between two others, so the log proves that those told before and after it
    // both hear the event; the exception reaches the caller only then.
    manager->addStrongVolumeListener(newObject<CVolumeLog>("first", log));
    manager->addVolumeListener(*thrower);
    manager->addStrongVolumeListener(newObject<CVolumeLog>("last", log));

    EXPECT_THROW(fake->listeners.at(0)->onVolumeArrived(*fake, *fake->uri("/x/")), CInvalidArgError);
    EXPECT_THROW(fake->listeners.at(0)->onVolumeRemoved(*fake, *fake->uri("/x/")), CInvalidArgError);
    EXPECT_EQ(log, "last+a:/x/ thrower+a:/x/ first+a:/x/ last-a:/x/ thrower-a:/x/ first-a:/x/ ");
    // Registered by plain reference, the thrower is taken off before its local handle ends. The
    // strong ones have no other owner than the manager.
    manager->removeVolumeListener(*thrower);
}

TEST(RoutingLifetime, LeavesNoDanglingListenerInAFileSystemThatOutlivesIt)
{
    std::string log;
    const auto fake = newObject<CFakeFileSystem>("a");
    {
        // The manager ends with a listener still registered, so its destruction has to detach it
        // from the fake, which lives on.
        const auto manager = newObject<CFileSystemManager>();
        manager->addFileSystem(fake);
        manager->addStrongVolumeListener(newObject<CVolumeLog>("", log));
    }
    EXPECT_TRUE(fake->listeners.empty());
}

} // namespace
} // namespace orlo
