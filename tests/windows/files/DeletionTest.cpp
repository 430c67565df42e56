/*
 * Checks deletion for good and to the recycle bin, on real files and through the local file
 * system, the manager and the system object. Besides what goes, the tests watch what must stay:
 * the targets of links, neighbours with similar names, and whole trees that cannot go completely.
 * A missing entry answers false, whereas one that exists but cannot go throws. Paths that could
 * reach a whole drive are only computed, not deleted. Some expectations depend on
 * `actsThroughLinks()`, which tells whether the platform would reach through a link to its target.
 */
#include "core/errors/CError.h"
#include "tests/support/CFakeFileSystem.h"
#include "tests/support/Errors.h"
#include "tests/windows/files/AwkwardNames.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/files/Deletion.h"
#include "windows/files/Links.h"
#include "windows/system/ISystem.h"

#include <functional>

#include <shellapi.h>
#include <shlobj.h>

namespace orlo::win32 {
namespace {

using Deletion = LocalFileSystem;

TEST_F(Deletion, DeletesFilesOfAwkwardNamesOnce)
{
    for (const std::wstring& name : awkwardNames()) {
        const P<IURI> file = temp.write(name);
        EXPECT_TRUE(getSystem()->deleteFile(*file));
        EXPECT_FALSE(temp.exists(name));
        // The second call finds nothing, which is an answer and not an error.
        EXPECT_FALSE(getSystem()->deleteFile(*file));
    }
}

TEST_F(Deletion, LeavesAReadOnlyFileReadOnlyWhenItCannotGo)
{
    const P<IURI> file = temp.write(L"a");
    setAttributes(L"a", FILE_ATTRIBUTE_READONLY);
    {
        // Windows deletes no read-only file, so the attribute has to be taken off first. The open
        // stream then makes the deletion fail, and the attribute must be put back.
        const P<IInStream> held = hold(*file);
        EXPECT_EQ(descriptionOf<CError>([&] { files->deleteFile(*file, false); }),
                  "Error deleting the file '" + temp.path(L"a") + "' (" + systemErrorText(ERROR_SHARING_VIOLATION)
                      + ").");
        EXPECT_TRUE(attributesOf(L"a") & FILE_ATTRIBUTE_READONLY);
    }
    // With the stream closed, being read-only alone does not stop the deletion.
    EXPECT_TRUE(files->deleteFile(*file, false));
}

TEST_F(Deletion, DeletesAFolderOnlyWhenItIsEmpty)
{
    temp.makeFolder(L"full/empty/");

    // The folder holds no file, only an empty folder, and that is enough to keep it.
    EXPECT_EQ(descriptionOf<CError>([&] { getSystem()->deleteFolder(*temp.uri(L"full/")); }),
              "Error deleting the folder '" + temp.path(L"full/") + "' (" + systemErrorText(ERROR_DIR_NOT_EMPTY)
                  + ").");
    EXPECT_TRUE(getSystem()->deleteFolder(*temp.uri(L"full/empty/")));
    EXPECT_FALSE(getSystem()->deleteFolder(*temp.uri(L"full/empty/")));
    EXPECT_EQ(temp.contents(), "full/");
}

TEST_F(Deletion, DeletesAWholeTreeWithOrWithoutTheFinalSlash)
{
    // The name begins like the tree's, so a deletion that went by the beginning of a path would
    // take it too.
    temp.write(L"tree2", "stays");
    for (const wchar_t* tree : {L"tree", L"tree/"}) {
        for (const std::wstring& name : awkwardNames())
            temp.write(L"tree/sub/" + name);
        temp.write(L"tree/locked");
        setAttributes(L"tree/locked", FILE_ATTRIBUTE_READONLY);

        EXPECT_TRUE(getSystem()->deleteTree(*temp.uri(tree)));
        EXPECT_EQ(temp.contents(), "tree2=stays");
        EXPECT_FALSE(getSystem()->deleteTree(*temp.uri(tree)));
    }
}

TEST_F(Deletion, DeletesNothingOfATreeThatHoldsAFileHeldOpen)
{
    // One file sorts before the held one and one behind it. Whichever end a deletion began at, a
    // file lost before the failure would be missing from the listing.
    temp.write(L"tree/a", "1");
    const P<IURI> held = temp.write(L"tree/sub/b", "2");
    temp.write(L"tree/z", "3");
    const std::string before = temp.listing();
    {
        const P<IInStream> stream = hold(*held);
        EXPECT_THROW(getSystem()->deleteTree(*temp.uri(L"tree/")), CError);
        EXPECT_EQ(temp.listing(), before);
    }
    EXPECT_TRUE(getSystem()->deleteTree(*temp.uri(L"tree/")));
    EXPECT_EQ(temp.contents(), "");
}

TEST_F(Deletion, NeverEntersALink)
{
    temp.write(L"outside/full/file", "precious");
    temp.makeFolder(L"outside/empty/");
    temp.write(L"outside/target", "precious");
    temp.makeFolder(L"tree/");
    const P<IURI> toFull = temp.linkFolder(L"tree/full", L"outside/full");
    const P<IURI> toEmpty = temp.linkFolder(L"tree/empty", L"outside/empty");
    const P<IURI> toFile = temp.linkFile(L"tree/file", L"outside/target");
    const std::string outside =
        "outside/ outside/empty/ outside/full/ outside/full/file=precious outside/target=precious";

    // The links to folders come first, while they still exist, and then the tree with the link to
    // a file still in it.
    for (const P<IURI>& tree : {toFull, toEmpty, temp.uri(L"tree/")}) {
        // Where deletion would act on the target, a link must be refused, and so must a tree that
        // contains one. Nothing may have gone by then.
        if (actsThroughLinks()) {
            EXPECT_THROW(files->deleteTree(*tree, false), CError);
            EXPECT_EQ(temp.contents(), outside + " tree/ tree/empty@ tree/file@ tree/full@");
        } else {
            EXPECT_TRUE(files->deleteTree(*tree, false));
            // The tree shrinks from round to round, so only the front of the listing is compared.
            // "outside" sorts before "tree" and fills that front.
            EXPECT_EQ(temp.contents().substr(0, outside.size()), outside);
        }
    }
    for (const bool undoable : {false, true}) {
        if (actsThroughLinks()) {
            EXPECT_THROW(files->deleteFile(*toFile, undoable), CError);
        } else {
            // Windows deletes a link itself, and the tree above has taken the first one with it.
            const P<IURI> link = temp.linkFile(L"link", L"outside/target");
            EXPECT_TRUE(files->deleteFile(*link, undoable));
            EXPECT_FALSE(temp.exists(L"link"));
        }
        EXPECT_EQ(temp.read(L"outside/target"), "precious");
    }
}

// Asks for the paths only: were this to fail, deleting them would empty a drive.
TEST(DeletablePath, IsNoneWhereWindowsWouldReadSomethingElse)
{
    // These have no path, name a root, consist of dots or blanks, hold a wildcard or belong to
    // another scheme. "%3F" and "%3C" are "?" and "<", so the check has to look at the decoded
    // text.
    for (const char* text : {"", "file:", "file://", "file:///", "file:////", "file:///.", "file:///%20", "?query",
                             "file:///C:/a/...", "file:///C:/a/*", "file:///C:/%3F/b", "file:///C:/a/%3C", "web:/C:/a"})
        EXPECT_EQ(deletablePathOf(CURI(String(text))), std::nullopt) << text;
    // A leading dot is an ordinary part of a name. In the next case the final dot survives because
    // of the prefix, which keeps Windows from tidying the path.
    EXPECT_EQ(deletablePathOf(CURI(String("/C:/a/.b/"))), LR"(\\?\C:\a\.b\)");
    EXPECT_EQ(deletablePathOf(CURI(String("file:///C:/a/b./"))), LR"(\\?\C:\a\b.\)");
}

TEST_F(Deletion, DeletesNothingForAPatternOrAnotherScheme)
{
    const P<IURI> file = temp.write(L"a1", "1");
    for (const bool undoable : {false, true}) {
        // Taken as a pattern, "a?" would match "a1".
        EXPECT_FALSE(files->deleteFile(*temp.uri(L"a?"), undoable));
        EXPECT_FALSE(files->deleteTree(*temp.uri(L"*"), undoable));
        // The path is that of the real file, so the scheme alone must stop this one.
        EXPECT_FALSE(files->deleteFile(CURI("web", file->getPath()), undoable));
    }
    EXPECT_EQ(temp.contents(), "a1=1");
}

LONGLONG itemsInRecycleBin()
{
    // Windows tells the structure's version by `cbSize`, so it must be set before the call.
    SHQUERYRBINFO bin{.cbSize = sizeof(bin), .i64Size = 0, .i64NumItems = 0};
    SHQueryRecycleBinW(L"", &bin);
    return bin.i64NumItems;
}

TEST_F(Deletion, MovesFilesAndFullFoldersToTheRecycleBin)
{
    // The bin may hold other things already, so the tests compare counts before and after.
    const LONGLONG before = itemsInRecycleBin();
    const CurrentFolder current(temp.path());
    temp.write(L"folder/file");
    temp.write(L"relative");
    // Fills up the folder's path to 245 characters, just under the usual limit of 260. The
    // folder's path must not be longer than 245, as the subtraction is unsigned and would wrap
    // round.
    const std::wstring justLong(245 - static_cast<std::size_t>(temp.path()->getLength()), L'x');

    EXPECT_TRUE(getSystem()->deleteFileUndoable(*temp.write(awkwardNames()[0])));
    EXPECT_TRUE(getSystem()->deleteFileUndoable(*temp.write(justLong)));
    EXPECT_TRUE(getSystem()->deleteFolderUndoable(*temp.uri(L"folder/")));
    // This URI is relative and is found only because `current` has made the test's folder the
    // current one.
    EXPECT_TRUE(files->deleteFile(CURI(String("relative")), true));
    EXPECT_FALSE(getSystem()->deleteFileUndoable(*temp.uri(L"missing")));

    EXPECT_EQ(temp.contents(), "");
    // Four and not five: the folder counts as one item together with its file, and the missing
    // file adds none.
    EXPECT_EQ(itemsInRecycleBin(), before + 4);
}

TEST_F(Deletion, KeepsAFileWhosePathIsTooLongForTheRecycleBin)
{
    // This name alone has 111 + 111 + 110 = 332 characters. The file must stay, and not be deleted
    // for good in place of being recycled.
    const std::wstring name = awkwardNames().back();
    EXPECT_EQ(descriptionOf<CError>([&] { files->deleteFile(*temp.write(name), true); }),
              "Error deleting the file '" + temp.path(name) + "' (shell error 121).");
    EXPECT_TRUE(temp.exists(name));
}

// The shell knows no long-path prefix: given n. it would recycle n.
TEST_F(Deletion, RecyclesNoNeighbourOfANameThatTheShellWouldRespell)
{
    const LONGLONG before = itemsInRecycleBin();
    // Beside "n.", "s " and "dd./" stand the entries that are left when the final dot or blank is
    // dropped. Both of each pair must survive, so that neither the wrong one goes nor the right
    // one by chance.
    for (const wchar_t* name : {L"n", L"n.", L"s", L"s ", L"dd/f", L"dd./f", L"NUL"})
        temp.write(name, "precious");
    const std::string all = temp.contents();

    for (const wchar_t* name : {L"n.", L"s ", L"NUL"})
        EXPECT_THROW(getSystem()->deleteFileUndoable(*temp.uri(name)), CError) << utf8(String(name));
    EXPECT_THROW(getSystem()->deleteFolderUndoable(*temp.uri(L"dd./")), CError);
    EXPECT_EQ(temp.contents(), all);
    EXPECT_EQ(itemsInRecycleBin(), before);
}

TEST_F(Deletion, HandsOtherSchemesToTheirFileSystem)
{
    const MountedFake fake(*getFileSystemManager(), "fake");

    getSystem()->deleteFile(*fake->put("/a"));
    getSystem()->deleteFileUndoable(*fake->put("/b"));
    getSystem()->deleteFolder(*fake->put("/c/"));
    getSystem()->deleteFolderUndoable(*fake->put("/d/"));
    getSystem()->deleteTree(*fake->put("/e/"));

    // The words tell the two kinds apart, so this also shows that the wish for the bin reaches the
    // other file system.
    EXPECT_EQ(fake->deletions, "erased /a, recycled /b, erased /c/, recycled /d/, erased /e/, ");
}

TEST_F(Deletion, DeletesATreeNamedInAnotherLetterCase)
{
    // Each route gets the same tree, as each could compare names in its own way.
    const std::vector<std::pair<const char*, std::function<void(const IURI&)>>> deletes = {
        {"the system's delete", [](const IURI& tree) { getSystem()->deleteTree(tree); }},
        {"the manager's delete", [](const IURI& tree) { getFileSystemManager()->deleteTree(tree, false); }},
        {"the system's delete to the bin", [](const IURI& tree) { getSystem()->deleteFolderUndoable(tree); }},
    };
    temp.write(L"stays", "3");
    for (const auto& [name, erase] : deletes) {
        temp.write(L"tree/sub/b", "2");
        // `descriptionOf` gives this text when there is no exception, so a failure prints the
        // actual error instead.
        EXPECT_EQ(utf8(descriptionOf<CError>([&] { erase(*temp.uri(L"TREE/")); })), "(nothing was thrown)") << name;
        EXPECT_EQ(temp.contents(), "stays=3") << name;
        // Clears away what a failed round has left, so that the next route is judged by itself.
        getSystem()->deleteTree(*temp.uri(L"tree/"));
    }
}

} // namespace
} // namespace orlo::win32
