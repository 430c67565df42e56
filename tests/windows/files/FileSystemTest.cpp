/*
 * Runs the local file system against real folders, volumes and shell names, and compares lists as
 * sets of text, so that their order does not count. The volume tests take an ID from a file they
 * have just written and then reach the same volume by other routes. Two tests without a fixture
 * feed path strings to the helpers that find a path's root. The listener tests send device
 * messages and compare a log that the listeners share, where a plus stands for a drive that came
 * and a minus for one that went.
 */
#include "core/containers/Enumeration.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CInvalidVolumeIDError.h"
#include "core/errors/CURITypeNotSupportedError.h"
#include "data/filesystem/IFileObjectCursor.h"
#include "data/filesystem/IFileSystemManager.h"
#include "data/filesystem/IFileSystemVolume.h"
#include "tests/support/FileListeners.h"
#include "tests/support/windows/VolumeBroadcast.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/icons/IIcon.h"
#include "windows/icons/IIconFactory.h"
#include "windows/shell/CItemIDList.h"
#include "windows/shell/ShellNamespace.h"
#include "windows/shell/ShellURI.h"

#include <set>

namespace orlo::win32 {
namespace {

using FileSystem = LocalFileSystem;

// Uses up the enumeration. A set also merges equal texts, so a test built on it does not notice an
// entry that is listed twice.
std::set<String> textsOf(const P<IConstEnum>& items)
{
    std::set<String> texts;
    for (const PC<IBase>& item : itemsOf<const IBase>(items))
        texts.insert(item->toString());
    return texts;
}

TEST_F(FileSystem, ServesFileAndShellURIs)
{
    for (const char* text : {"file:///C:/", "FILE:///C:/", "shellid:/"})
        EXPECT_TRUE(files->canHandle(CURI(String(text)))) << text;
    // A path without a scheme is refused just as a foreign scheme is. The question gets false as
    // its answer, while the calls that would have to return something throw.
    for (const char* text : {"web:/a", "/C:/a"}) {
        EXPECT_FALSE(files->canHandle(CURI(String(text)))) << text;
        EXPECT_THROW(files->getFileObject(CURI(String(text))), CURITypeNotSupportedError) << text;
        EXPECT_THROW(files->createFolderCursor(CURI(String(text)), null), CURITypeNotSupportedError) << text;
    }
    EXPECT_EQ(textsOf(files->getRootURIs()), std::set<String>{"shellid:/"});
}

TEST_F(FileSystem, ReachesAFolderByItsShellURIToo)
{
    temp.write(L"folder/file");
    // The shell URI is built from the item ID list of the path, so it names the same folder by
    // another route. The folder exists because writing the file made it.
    const P<IURI> folder = itemIDListToShellURI(*itemIDListFromPath(temp.path(L"folder")), true);

    EXPECT_TRUE(files->isVirtual(*folder));
    EXPECT_FALSE(files->isVirtual(*temp.uri()));
    EXPECT_EQ(files->getFileObject(*folder)->getName(), "folder");
    EXPECT_TRUE(textsOf(files->getPathURIs(*folder)).contains(temp.uri()->toString()));
    // A cursor stands before its first entry until next() succeeds, so that has to be asserted
    // before the name is read.
    for (const P<IFileObjectCursor>& cursor :
         {files->createCursor(*folder), files->createFolderCursor(*folder, null)}) {
        ASSERT_TRUE(cursor->next());
        EXPECT_EQ(cursor->getName(), "file");
    }
}

TEST_F(FileSystem, FindsTheVolumeOfAFileAmongThoseItLists)
{
    const String id = files->getVolume(*temp.write(L"a"))->getID();

    EXPECT_TRUE(textsOf(files->getVolumeIDs("file")).contains(id)) << utf8(id);
    EXPECT_EQ(textsOf(files->getVolumeIDs(null)), textsOf(files->getVolumeIDs("file")));
    // The scheme is compared with its letter case here, although a URI that begins with FILE: is
    // handled.
    EXPECT_FALSE(files->getVolumeIDs("FILE")->hasNext());
    EXPECT_EQ(files->getVolumeByID(id)->getID(), id);
    EXPECT_THROW(files->getVolumeByID("OSFS:C:\\"), CInvalidVolumeIDError);
    EXPECT_GT(files->getFreeSpace(*temp.uri()), 0U);
}

TEST_F(FileSystem, GivesALongPathTheVolumeOfAShortOneInTheSamePlace)
{
    // The two names and the slash make 261 characters even before the folder's own path, which is
    // past MAX_PATH (260), while each name alone stays within what a volume allows.
    const std::wstring deep = std::wstring(130, L'a') + L'/' + std::wstring(130, L'b');
    const String id = files->getVolume(*temp.write(L"a"))->getID();
    EXPECT_EQ(files->getVolume(*temp.write(deep))->getID(), id);
    EXPECT_EQ(getFileSystemManager()->getVolume(*temp.uri(deep))->getID(), id);

    // The path of a URI without a drive lies on the current one.
    const CurrentFolder current(temp.path());
    EXPECT_EQ(files->getVolume(CURI(String("file:///a/")))->getID(), id);
}

TEST(VolumeRootOf, IsWhereTheVolumeIsMountedOrElseTheRootThatThePathSpells)
{
    // The prefix of 21 characters and the name of 250 make 271, again more than MAX_PATH.
    const String longShare = String(LR"(\\?\UNC\server\share\)") + std::wstring(250, L'a').c_str();
    // A mount point counts where the path lies under it: `C:\m\` for `C:\m\b`, but not `D:\` for
    // `C:\a\b`, which falls back to `C:\`. `\a\b` spells no drive, so the mount point stands.
    // `\\?\UNC\` names no share, so the share comes from the path. Results are without the `\\?\`
    // prefix.
    const struct {
        String path;
        String mountPoint;
        const char* expected;
    } cases[] = {
        {R"(C:\a\b)", R"(C:\)", R"(C:\)"},         {R"(C:\m\b)", R"(C:\m\)", R"(C:\m\)"},
        {R"(\\?\C:\a\b)", R"(\\?\C:\)", R"(C:\)"}, {longShare, R"(\\?\UNC\)", R"(\\server\share\)"},
        {longShare, "", R"(\\server\share\)"},     {R"(\\server\share\a)", R"(\\server\share\)", R"(\\server\share\)"},
        {R"(C:\a\b)", R"(D:\)", R"(C:\)"},         {R"(\a\b)", R"(C:\)", R"(C:\)"},
    };
    for (const auto& [path, mountPoint, expected] : cases)
        EXPECT_EQ(volumeRootOf(path, mountPoint), expected) << utf8(path);
}

TEST(RootOfPath, IsTheDriveOrTheShare)
{
    // A root ends in a backslash even where the path has none, and `C:x`, which is relative to a
    // folder on the drive, still gives `C:\`. A path with neither drive nor share throws.
    EXPECT_EQ(rootOfPath(R"(\\server\share\a\b)"), R"(\\server\share\)");
    EXPECT_EQ(rootOfPath(R"(\\server\share)"), R"(\\server\share\)");
    EXPECT_EQ(rootOfPath(R"(\\server)"), R"(\\server\)");
    EXPECT_EQ(rootOfPath("C:x"), R"(C:\)");
    EXPECT_THROW(rootOfPath(R"(a\b)"), CURITypeNotSupportedError);
}

TEST_F(FileSystem, TellsItsListenersOfEachDriveThatComesOrGoes)
{
    std::string log;
    // The test itself keeps this listener alive. The strong one is passed as a temporary and lives
    // on through its registration.
    const auto weak = newObject<CVolumeLog>("weak", log);
    files->addVolumeListener(*weak);
    files->addStrongVolumeListener(newObject<CVolumeLog>("strong", log));

    broadcastVolumes(DBT_DEVICEARRIVAL, "DF");
    // One message can name several drives, which are reported in the order of their letters. For
    // each drive the listener added last is told first. The exchange empties the log for the next
    // check.
    EXPECT_EQ(std::exchange(log, ""), "strong+file:///D:/ weak+file:///D:/ strong+file:///F:/ weak+file:///F:/ ");
    EXPECT_EQ(weak->reporter, files.get());

    files->removeVolumeListener(*weak);
    // A mere query, a broadcast about a port and a message without data must leave no entry, so
    // the removal of F is all that the log shows.
    broadcastVolumes(DBT_DEVICEQUERYREMOVE, "D");
    broadcastVolumes(DBT_DEVICEREMOVECOMPLETE, "D", DBT_DEVTYP_PORT);
    files->onMessage(WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
    broadcastVolumes(DBT_DEVICEREMOVECOMPLETE, "F");
    EXPECT_EQ(log, "strong-file:///F:/ ");
}

TEST_F(FileSystem, TellsEveryListenerOfEveryDriveAndThenWhatOneThrew)
{
    std::string log;
    const auto thrower = newObject<CVolumeLog>("thrower", log);
    // Runs once the event is in the log, so the thrower's own entries appear as well.
    thrower->afterEvent = [] { throw CInvalidArgError(L"location"); };
    files->addStrongVolumeListener(newObject<CVolumeLog>("first", log));
    files->addVolumeListener(*thrower);
    files->addStrongVolumeListener(newObject<CVolumeLog>("last", log));

    // Bit 0 stands for drive A, so D is bit 3 and F is bit 5, which gives a mask of 0x28. The
    // message goes straight to the object, so that the exception reaches the test.
    DEV_BROADCAST_VOLUME volume{sizeof volume, DBT_DEVTYP_VOLUME, 0, 1u << ('D' - 'A') | 1u << ('F' - 'A'), 0};
    EXPECT_THROW(files->onMessage(WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&volume)),
                 CInvalidArgError);
    EXPECT_EQ(std::exchange(log, ""),
              "last+file:///D:/ thrower+file:///D:/ first+file:///D:/ "
              "last+file:///F:/ thrower+file:///F:/ first+file:///F:/ ");

    // Through the window, what was thrown goes to the debugger's output, and the next message is heard as well.
    broadcastVolumes(DBT_DEVICEREMOVECOMPLETE, "D");
    broadcastVolumes(DBT_DEVICEREMOVECOMPLETE, "F");
    EXPECT_EQ(log,
              "last-file:///D:/ thrower-file:///D:/ first-file:///D:/ "
              "last-file:///F:/ thrower-file:///F:/ first-file:///F:/ ");
    files->removeVolumeListener(*thrower);
}

TEST_F(FileSystem, HasAnIconThatLoads)
{
    EXPECT_NE(getIconFactory()->tryLoadIcon(*files->getIconURI(), 16, 16), nullptr);
}

} // namespace
} // namespace orlo::win32
