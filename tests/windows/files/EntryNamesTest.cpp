/*
 * Runs file operations on names and links that Windows may resolve to something else, then
 * compares the folder, written out as one line of text, with what should be left. The fixture
 * hands out a table of callbacks for the system, the file system and the manager, and a test that
 * loops over it makes the same calls through each. Such a test has to ask whether a move callback
 * is empty before it calls it. Where the platform acts through links, some operations on a link
 * may throw instead; the test then confirms that it runs on such a platform and that the link's
 * target is unharmed.
 */
#include "core/errors/CError.h"
#include "core/errors/CFileError.h"
#include "core/errors/CFileNotFoundError.h"
#include "data/filesystem/IFileObject.h"
#include "data/filesystem/IFileSystemManager.h"
#include "data/values/IFileTimes.h"
#include "tests/windows/files/AwkwardNames.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/files/Links.h"
#include "windows/support/Handles.h"
#include "windows/system/ISystem.h"

#include <array>
#include <functional>

// Each operation acts on the entry that it names, in each of the three ways to it, and leaves all else as it was.
namespace orlo::win32 {
namespace {

using Check = std::function<bool(const IURI&)>;
using Transfer = std::function<void(const IURI&, const IURI&)>;

/// One way to the file operations. Those that it lacks are empty. Transfers overwrite.
struct Way {
    // Goes into the trace of a failure. CopyMoveAndDeleteNamesOfEveryKind also compares it with
    // "manager" to leave out some moves, so renaming that entry changes what is tested.
    const char* name;
    Check fileExists;
    // The tests expect true for an entry that was deleted and false, not an exception, for one
    // that is already gone.
    Check deleteFile;
    Check deleteTree;
    Transfer copyFile;
    // Empty for the file system, as is moveFolder. Calling an empty std::function throws
    // std::bad_function_call, so the tests check both before use.
    Transfer moveFile;
    Transfer moveFolder;
};

class EntryNames : public LocalFileSystem {
protected:
    // The lambdas run after this method has returned. What they capture are references to the
    // three objects, not to locals of their own, so the returned list must not be used longer than
    // those objects live.
    std::vector<Way> ways() const
    {
        ISystem& system = *getSystem();
        IFileSystemManager& manager = *getFileSystemManager();
        IFileSystem& local = *files;
        return {
            {"system", [&](const IURI& uri) { return system.fileExists(uri); },
             [&](const IURI& uri) { return system.deleteFile(uri); },
             [&](const IURI& uri) { return system.deleteTree(uri); },
             [&](const IURI& from, const IURI& to) { system.copyFile(from, to, true); },
             [&](const IURI& from, const IURI& to) { system.moveFile(from, to, true); },
             [&](const IURI& from, const IURI& to) { system.moveFolder(from, to, true); }},
            {"file system", [&](const IURI& uri) { return isFileIn(local, uri); },
             [&](const IURI& uri) { return local.deleteFile(uri, false); },
             [&](const IURI& uri) { return local.deleteTree(uri, false); },
             [&](const IURI& from, const IURI& to) { local.copyFile(from, to, true, nullptr); }, nullptr, nullptr},
            {"manager", [&](const IURI& uri) { return manager.fileExists(uri); },
             [&](const IURI& uri) { return manager.deleteFile(uri, false); },
             [&](const IURI& uri) { return manager.deleteTree(uri, false); },
             [&](const IURI& from, const IURI& to) { manager.copyFile(from, to, true, nullptr); },
             [&](const IURI& from, const IURI& to) { manager.moveFile(from, to, true); },
             [&](const IURI& from, const IURI& to) { manager.moveFolder(from, to, true); }},
        };
    }

    /// What the links of a test lead to, in a folder of its own beside them. Answers its contents as listed.
    static std::string fillOutside(const TempFolder& place)
    {
        place.write(L"outside/target", "precious");
        place.write(L"outside/full/f", "precious");
        // A folder without content is needed beside the full one: Windows removes an empty folder
        // with a single call that fails on a filled one, so the two can take different paths
        // through the code under test.
        place.makeFolder(L"outside/empty/");
        // Written by hand rather than read back, so it stays a fixed reference. A folder ends in a
        // slash, a file shows its content after "=", and a link, which the tests add later, ends
        // in "@" and is not descended into.
        return "outside/ outside/empty/ outside/full/ outside/full/f=precious outside/target=precious";
    }

private:
    // Turns the exception for a missing entry into false, so that this way answers like the other
    // two. A folder gives false too, and any other error passes through and fails the test.
    static bool isFileIn(IFileSystem& fileSystem, const IURI& uri)
    {
        try {
            return fileSystem.getFileObject(uri)->isFile();
        } catch (const CFileNotFoundError&) {
            return false;
        }
    }
};

/// A name that Windows, left to itself, takes for its neighbour.
struct Neighbours {
    const wchar_t* name;
    const wchar_t* neighbour;
    const char* sorted; ///< The contents of a folder of the two, "named" in the name and "other" in its neighbour.
};

// The shorter name comes first because the listing is ordered by name and not by the whole
// "name=content" text: as text, "n.=named" would sort before "n=other", since a dot is less than
// an equals sign.
constexpr Neighbours kNeighbours[] = {
    {L"n.", L"n", "n=other n.=named"},
    {L"s ", L"s", "s=other s =named"},
};

// Both entries exist from the start with different contents, so an operation that lands on the
// wrong one shows up in the listing.
TEST_F(EntryNames, ActOnANameThatEndsInADotOrABlankAndNotOnItsNeighbour)
{
    for (const Way& way : ways()) {
        for (const auto& [name, neighbour, sorted] : kNeighbours) {
            SCOPED_TRACE(way.name + (" " + utf8(String(name))));
            const std::string both = sorted;
            const TempFolder place;
            place.write(neighbour, "other");
            const P<IURI> named = place.write(name, "named");
            const P<IURI> source = place.write(L"a", "a");

            EXPECT_TRUE(way.fileExists(*named));
            way.copyFile(*named, *place.uri(L"c"));
            EXPECT_EQ(place.read(L"c"), "named");
            way.copyFile(*source, *named);
            // For "n.", find() gives 11 and the five letters of "named" become "a", so the whole
            // listing must read "a=a c=named n=other n.=a". The neighbour still says "other", and
            // the copy made earlier is untouched.
            EXPECT_EQ(place.contents(), "a=a c=named " + std::string(sorted).replace(both.find("named"), 5, "a"));

            EXPECT_TRUE(way.deleteFile(*named));
            EXPECT_FALSE(way.fileExists(*named));
            // With the named file gone, its neighbour is the only candidate left. A second
            // deletion must find nothing rather than fall back to it, which the listing below
            // confirms.
            EXPECT_FALSE(way.deleteFile(*named));
            EXPECT_EQ(place.contents(), "a=a c=named " + utf8(String(neighbour)) + "=other");

            if (way.moveFile) {
                // The target was deleted above, so this move creates it instead of overwriting.
                // The source is still there because it has only been copied so far, and it must be
                // missing from the listing afterwards.
                way.moveFile(*source, *named);
                EXPECT_EQ(place.contents(), "c=named " + std::string(sorted).replace(both.find("named"), 5, "a"));
            }
        }
    }
}

TEST_F(EntryNames, DeleteAFolderThatEndsInADotAndNotItsNeighbour)
{
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        const TempFolder place;
        place.write(L"dd/f", "other");
        for (const wchar_t* folder : {L"dd./", L"dd.", L"dd /"}) {
            // The first three characters are the folder's name without its slash: "dd./" and "dd."
            // both give "dd.", and "dd /" gives "dd ". The tree is thus built anew in each round
            // and deleted through a URI with or without the final slash.
            place.write(std::wstring(folder).substr(0, 3) + L"/f", "named");
            EXPECT_TRUE(way.deleteTree(*place.uri(folder))) << utf8(String(folder));
            EXPECT_EQ(place.contents(), "dd/ dd/f=other");
        }
    }
}

TEST_F(EntryNames, MoveAFolderOntoANameThatEndsInADotAndNotOntoItsNeighbour)
{
    for (const Way& way : ways()) {
        if (!way.moveFolder)
            continue;
        SCOPED_TRACE(way.name);
        const TempFolder place;
        place.write(L"dd/f", "other");
        for (const std::wstring folder : {L"dd.", L"dd "}) {
            const std::string name = utf8(String(folder.c_str()));
            // The first round moves onto a name that is free, the second onto the folder that the
            // first one left. Seeing "newer" alone afterwards proves that the old folder was
            // replaced.
            for (const char* content : {"new", "newer"}) {
                place.write(L"new/g", content);
                way.moveFolder(*place.uri(L"new/"), *place.uri(folder + L'/'));
                // The named folder is listed before "dd/" here, unlike the files in kNeighbours,
                // because the slash counts as part of a folder's name: both the dot and the blank
                // are less than a slash.
                EXPECT_EQ(place.contents(), name + "/ " + name + "/g=" + content + " dd/ dd/f=other");
            }
            // Brings the place back to "dd/ dd/f=other" for the next name. It is an ASSERT because
            // the listings of the next round would be wrong if the folder stayed.
            ASSERT_TRUE(way.deleteTree(*place.uri(folder + L'/')));
        }
    }
}

TEST_F(EntryNames, NeverTakeADeviceForASourceOrATarget)
{
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        const TempFolder place;
        const P<IURI> source = place.write(L"a", "a");
        const P<IURI> target = place.write(L"b", "b");
        // An ordinary file under a device's name, with content that a copy could take. Even so,
        // the operations below must refuse the name as a source.
        const P<IURI> device = place.write(L"NUL", "file");
        const std::string before = place.contents();

        // The names vary what still makes a device name to Windows: lower case, an extension, a
        // blank before the dot, several extensions.
        for (const wchar_t* name : {L"NUL", L"nul.txt", L"COM1", L"aux .tar.gz"}) {
            EXPECT_THROW(way.copyFile(*source, *place.uri(name)), CFileError) << utf8(String(name));
            if (way.moveFile) {
                EXPECT_THROW(way.moveFile(*source, *place.uri(name)), CFileError) << utf8(String(name));
            }
        }
        EXPECT_THROW(way.copyFile(*device, *target), CFileError);
        if (way.moveFile) {
            EXPECT_THROW(way.moveFile(*device, *target), CFileError);
        }
        // Catches what the exceptions do not show: a source already removed by a failed move, an
        // overwritten target, or a new file under one of the device names.
        EXPECT_EQ(place.contents(), before);
    }
}

TEST_F(EntryNames, ReplaceALinkAsItsOwnEntryAndNeverWhatItLeadsTo)
{
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        const TempFolder place;
        // The leading blank lets the text be appended to the entries before it. "outside" sorts
        // after the other names used in this test, so its part always ends the listing.
        const std::string outside = " " + fillOutside(place);
        const P<IURI> toFile = place.linkFile(L"file", L"outside/target");
        place.linkFolder(L"full", L"outside/full");
        place.linkFolder(L"empty", L"outside/empty");

        way.copyFile(*place.write(L"a", "new"), *toFile);
        // "file@" has become "file=new" while outside/target still says "precious": the link
        // itself was replaced. Had the copy gone through the link, "file@" would remain and the
        // target would read "new".
        EXPECT_EQ(place.contents(), "a=new empty@ file=new full@" + outside);
        if (way.moveFile) {
            place.linkFile(L"file2", L"outside/target");
            try {
                way.moveFile(*place.uri(L"a"), *place.uri(L"file2"));
                EXPECT_EQ(place.contents(), "empty@ file=new file2=new full@" + outside);
            } catch (const CError&) {
                // The manager sets the old target aside until the source is gone, and where the system acts through
                // links, a link cannot be set aside.
                EXPECT_TRUE(actsThroughLinks());
                EXPECT_EQ(place.contents(), "a=new empty@ file=new file2@ full@" + outside);
            }
        }
        if (way.moveFolder) {
            for (const std::wstring link : {L"full", L"empty"}) {
                // Needed in each round, because a successful move takes the folder away. After a
                // refused one it merely writes the same content again.
                place.write(L"folder/g", "new");
                const std::string before = place.contents();
                try {
                    way.moveFolder(*place.uri(L"folder/"), *place.uri(link + L'/'));
                    // This alone would also hold if the file had been written through the link
                    // into the outside folder. The comparison after the try block rules that out.
                    EXPECT_EQ(place.read(link + L"/g"), "new");
                    EXPECT_FALSE(place.exists(L"folder"));
                } catch (const CError&) {
                    // Where the system acts through links, a link cannot be replaced; nothing moves.
                    EXPECT_TRUE(actsThroughLinks());
                    EXPECT_EQ(place.contents(), before);
                }
                // Cuts the listing from " outside/" on, since the entries before it differ between
                // a move that succeeded and one that was refused. It runs in both cases.
                EXPECT_EQ(place.contents().substr(place.contents().find(" outside/")), outside);
            }
        }
    }
}

TEST_F(EntryNames, WriteNothingThroughALinkThatLeadsNowhere)
{
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        const TempFolder place;
        place.write(L"outside/gone");
        const P<IURI> link = place.linkFile(L"link", L"outside/gone");
        // The target exists while the link is made and goes away only now, which leaves the link
        // dangling. The prefix makes Windows take the path literally, and without this deletion
        // the last check could not hold.
        ASSERT_TRUE(DeleteFileW(WideText(L"\\\\?\\" + place.path(L"outside/gone")).get()));

        try {
            way.copyFile(*place.write(L"a", "new"), *link);
            EXPECT_EQ(place.read(L"link"), "new");
        } catch (const CError&) {
            // Wine shows no such link, but would write where it leads.
            EXPECT_TRUE(actsThroughLinks());
        }
        // Stands behind both outcomes. Reading "new" through the link would succeed as well if the
        // copy had created the missing target, so only this check tells the two apart.
        EXPECT_FALSE(place.exists(L"outside/gone"));
    }
}

TEST_F(EntryNames, DeleteALinkAndNeverWhatItLeadsTo)
{
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        const TempFolder place;
        const std::string outside = fillOutside(place);

        // Each link is made when its entry is called, not when the list is built. Where deletion
        // works, the listing after each call is therefore just the outside part, with no link of a
        // later entry in it.
        const std::function<bool()> deletions[] = {
            [&] { return way.deleteFile(*place.linkFile(L"file", L"outside/target")); },
            [&] { return way.deleteTree(*place.linkFolder(L"full", L"outside/full")); },
            [&] { return way.deleteTree(*place.linkFolder(L"empty", L"outside/empty")); },
        };
        for (const std::function<bool()>& deleteLink : deletions) {
            try {
                EXPECT_TRUE(deleteLink());
                EXPECT_EQ(place.contents(), outside);
            } catch (const CError&) {
                // Where the system would act on what a link leads to, the link stays.
                EXPECT_TRUE(actsThroughLinks());
            }
        }
        // Where links are acted through, all three deletions must have thrown, so all three links
        // have piled up. Elsewhere none may be left.
        EXPECT_EQ(place.contents(), actsThroughLinks() ? "empty@ file@ full@ " + outside : outside);
    }
}

TEST_F(EntryNames, TellALinkFromTheNeighbourThatItLeadsToInAnotherCase)
{
    if (!actsThroughLinks())
        GTEST_SKIP() << "Windows holds no two names in a folder that differ in case alone";
    for (const Way& way : ways()) {
        SCOPED_TRACE(way.name);
        const TempFolder place;
        place.write(L"FILE", "precious");
        const P<IURI> link = place.linkFile(L"file", L"FILE");
        const P<IURI> source = place.write(L"a", "new");

        // Deletion is refused while the copy below succeeds by replacing the link. In both cases
        // "FILE", which differs from the link's name in case alone, has to keep its content.
        EXPECT_THROW(way.deleteFile(*link), CError);
        EXPECT_EQ(place.contents(), "FILE=precious a=new file@");
        way.copyFile(*source, *link);
        EXPECT_EQ(place.contents(), "FILE=precious a=new file=new");
    }
}

TEST_F(EntryNames, TellAndChangeTheTimesAndFlagsOfTheNamedEntryAlone)
{
    // A FILETIME counts steps of 100 ns from 1601. The exact moment does not matter, only that it
    // lies far before the time at which "n." is written.
    constexpr FILETIME kIn2001{.dwLowDateTime = 0, .dwHighDateTime = 0x01C0'0000};
    temp.write(L"n");
    const P<IURI> named = temp.write(L"n.");
    {
        const FileHandle neighbour(CreateFileW(WideText(L"\\\\?\\" + temp.path(L"n")).get(), FILE_WRITE_ATTRIBUTES, 0,
                                               nullptr, OPEN_EXISTING, 0, nullptr));
        // The enclosing braces close the handle before the times are compared. If "n." were
        // resolved to "n", both queries would give this one time and the comparison would fail.
        ASSERT_TRUE(SetFileTime(neighbour.get(), nullptr, nullptr, &kIn2001));
    }
    EXPECT_NE(getSystem()->getFileTimes(*named)->getLastWriteTimeValue(),
              getSystem()->getFileTimes(*temp.uri(L"n"))->getLastWriteTimeValue());

    files->getFileObject(*named)->setFlags(IFileObject::kHidden);
    EXPECT_TRUE(attributesOf(L"n.") & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_FALSE(attributesOf(L"n") & FILE_ATTRIBUTE_HIDDEN);

    temp.write(L"outside", "precious");
    const P<IFileObject> link = files->getFileObject(*temp.linkFile(L"link", L"outside"));
    if (actsThroughLinks()) {
        // Setting attributes through the link would change the file outside, so the setters must
        // throw, and the raw attributes of "outside" show that nothing reached it.
        EXPECT_THROW(link->setFlags(IFileObject::kReadOnly), CError);
        EXPECT_THROW(link->setCreationTime(0), CError);
        EXPECT_FALSE(attributesOf(L"outside") & FILE_ATTRIBUTE_READONLY);
    }
}

TEST_F(EntryNames, CopyMoveAndDeleteNamesOfEveryKind)
{
    std::vector<std::wstring> names(awkwardNames().begin(), awkwardNames().end());
    const auto base = static_cast<std::size_t>(temp.path()->getLength());
    // The folder's path and the name together come to the given length: with a path of 40, 240
    // gives 198 times "x" plus "%#", 200 characters in all. The path must not exceed 238, or the
    // unsigned subtraction wraps. 259 and 260 lie on either side of MAX_PATH, which counts the
    // final null, and the copy's "2" adds one more.
    for (const std::size_t length : {240U, 259U, 260U, 280U})
        names.push_back(std::wstring(length - base - 2, L'x') + L"%#");

    for (const Way& way : ways()) {
        for (const std::wstring& name : names) {
            SCOPED_TRACE(way.name + (" " + utf8(String(name.c_str()))));
            // The tests of all names and ways share one folder here, so each round has to leave it
            // empty for the next.
            EXPECT_EQ(temp.contents(), "");
            const P<IURI> file = temp.write(name, "content");
            const P<IURI> copy = temp.uri(name + L"2");
            way.copyFile(*file, *copy);
            EXPECT_EQ(temp.read(name + L"2"), "content");
            // The manager recycles what it moved, which the shell cannot do from MAX_PATH on.
            const bool canMove = way.moveFile
                && (way.moveFolder == nullptr || std::string(way.name) != "manager"
                    || temp.path(name + L"2")->getLength() < MAX_PATH);
            if (canMove) {
                way.moveFile(*copy, *file);
                EXPECT_FALSE(temp.exists(name + L"2"));
            }
            EXPECT_TRUE(way.deleteFile(*file));
            // The result is ignored on purpose: the copy is gone if it was moved back, and still
            // there if the move was left out.
            way.deleteFile(*copy);
            EXPECT_EQ(temp.contents().find("content"), std::string::npos);
        }
    }
}

TEST_F(EntryNames, AreNeverLinkedFromOutsideTheTestsFolder)
{
    // Wine has no host name for a folder below a missing one. A link there is refused, and made nowhere else, such as
    // in the current folder under the name of what it leads to.
    const std::wstring stray = L"orlo-stray-link-" + std::to_wstring(GetCurrentProcessId());
    std::array<wchar_t, MAX_PATH> current{};
    GetCurrentDirectoryW(current.size(), current.data());
    temp.write(stray, "target");

    EXPECT_ANY_THROW(temp.linkFile(L"missing/deeper/link", stray));
    EXPECT_EQ(GetFileAttributesW((std::wstring(current.data()) + L"\\" + stray).c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
} // namespace orlo::win32
