/*
 * Moves files and folders by way of the system, and in several tests the manager too, and checks
 * what lies at both ends afterwards. Tests of a failure compare the whole folder with its earlier
 * state, since neither the source nor the target may be lost, even where overwriting was allowed.
 * In these texts a slash at the end marks a folder, and an equals sign separates a file's name
 * from its content. The last test leaves the local scheme and goes through a fake one and back.
 */
#include "core/errors/CFileNotFoundError.h"
#include "core/text/FormatText.h"
#include "data/values/CMersenneTwisterRandomNumberGenerator.h"
#include "tests/support/CFakeFileSystem.h"
#include "tests/support/FileListeners.h"
#include "tests/windows/files/AwkwardNames.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/files/Links.h"
#include "windows/shell/CItemIDList.h"
#include "windows/shell/ShellNamespace.h"
#include "windows/shell/ShellURI.h"
#include "windows/system/ISystem.h"

namespace orlo::win32 {
namespace {

class Move : public LocalFileSystem {
protected:
    ISystem& system = *getSystem();
};

TEST_F(Move, MovesFilesOfAwkwardNamesOverOthers)
{
    for (const std::wstring& name : awkwardNames()) {
        system.moveFile(*temp.write(name, "new"), *temp.write(name + L"2", "old"), true);
        EXPECT_EQ(temp.read(name + L"2"), "new");
        EXPECT_FALSE(temp.exists(name));
    }
    // Searches the whole folder, because a replaced file that was set aside and forgotten would
    // still contain the old text under another name.
    EXPECT_EQ(temp.contents().find("old"), std::string::npos);
}

TEST_F(Move, ReplacesAReadOnlyFileOnlyWhenAskedAndReportsStartAndEnd)
{
    const P<IURI> source = temp.write(L"a", "new");
    const P<IURI> target = temp.write(L"b", "old");
    setAttributes(L"b", FILE_ATTRIBUTE_READONLY);
    const auto listener = newObject<CProgressLog>();

    // Without leave to overwrite, the move fails with the system's code 183, and the message names
    // both files by path.
    EXPECT_EQ(descriptionOf<CFileError>([&] { system.moveFile(*source, *target, false); }),
              "Error moving file '" + temp.path(L"a") + "' to '" + temp.path(L"b") + "'. (Code: 183, "
                  + systemErrorText(ERROR_ALREADY_EXISTS) + ")");
    system.moveFile(*source, *target, true, listener.get());

    EXPECT_EQ(temp.contents(), "b=new");
    // The content "new" has three bytes, so the reports are 0/3 at the start and 3/3 at the end.
    EXPECT_EQ(listener->text, "0/3, 3/3, ");
}

TEST_F(Move, ReportsAMoveAsDoneThoughTheListenerFailsToHearIt)
{
    const P<IURI> source = temp.write(L"a", "new");
    const auto listener = newObject<CProgressLog>();
    // Throws at the last report, when the file is already in its new place. An error let through
    // here would make a finished move look like a failed one.
    listener->answer = [&] {
        if (listener->text == "0/3, 3/3, ")
            throw CError("The listener breaks.");
        return true;
    };

    system.moveFile(*source, *temp.uri(L"b"), false, listener.get());
    EXPECT_EQ(temp.contents(), "b=new");
    EXPECT_EQ(listener->text, "0/3, 3/3, ");
}

TEST_F(Move, KeepsBothSidesOfAFileMoveThatFails)
{
    const P<IURI> source = temp.write(L"a", "1");
    const P<IURI> target = temp.write(L"d/b", "2");

    EXPECT_THROW(system.moveFile(*temp.uri(L"missing"), *target, true), CFileNotFoundError);
    // Leave to overwrite does not let a file take the place of a folder.
    EXPECT_THROW(system.moveFile(*source, *temp.uri(L"d"), true), CFileError);
    for (const P<IURI>& busy : {source, target}) {
        // Lives until the end of the round, so one side after the other is locked against moving
        // and deleting while the move is tried.
        const P<IInStream> held = hold(*busy);
        EXPECT_THROW(system.moveFile(*source, *target, true), CFileError);
    }
    EXPECT_EQ(temp.contents(), "a=1 d/ d/b=2");
}

TEST_F(Move, KeepsAFileThatIsMovedOntoItself)
{
    // A move that cleared the target first would delete its own source here.
    system.moveFile(*temp.write(L"a", "precious"), *temp.uri(L"a"), true);
    EXPECT_EQ(temp.contents(), "a=precious");
}

TEST_F(Move, NeverCallsAMoveDoneThatLeftTheSourceInItsPlace)
{
    // Two names of one file. Where the system takes a move between them for done without making it, it fails.
    for (const bool isHardLink : {true, false}) {
        // A new folder for each round, so that the names `a` and `b` are free again.
        const TempFolder place;
        const P<IURI> source = place.write(L"a", "precious");
        if (isHardLink)
            ASSERT_TRUE(CreateHardLinkW(WideText(place.path(L"b")).get(), WideText(place.path(L"a")).get(), nullptr));
        else
            place.linkFile(L"b", L"a");
        // Two outcomes are accepted: the move is made and just `b` is left, or it fails and both
        // names still lead to the content. A move that returns normally with `a` still in place
        // fails the test.
        try {
            system.moveFile(*source, *place.uri(L"b"), true);
            EXPECT_EQ(place.contents(), "b=precious") << isHardLink;
        } catch (const CFileError&) {
            EXPECT_EQ(place.read(L"a"), "precious") << isHardLink;
            EXPECT_EQ(place.read(L"b"), "precious") << isHardLink;
        }
    }
}

TEST_F(Move, ReplacesAFolderOnlyWhenAsked)
{
    temp.write(L"from/sub/new", "1");
    temp.write(L"from2/old", "0");
    const P<IURI> source = temp.uri(L"from/");
    const P<IURI> target = temp.uri(L"from2/");

    // Unlike the message for files, this one quotes the URIs and gives no code.
    EXPECT_EQ(descriptionOf<CFileError>([&] { system.moveFolder(*source, *target, false); }),
              "Error moving folder '" + source->toString() + "' to '" + target->toString() + "'.");
    // The target is replaced and not merged, so `old` is gone afterwards.
    system.moveFolder(*source, *target, true);
    EXPECT_EQ(temp.contents(), "from2/ from2/sub/ from2/sub/new=1");

    // The names differ in letter case alone, so the target that may be overwritten is the source
    // itself and must not be deleted.
    system.moveFolder(*target, *temp.uri(L"FROM2/"), true);
    EXPECT_EQ(temp.read(L"FROM2/sub/new"), "1");
}

TEST_F(Move, SetsAReplacedFolderAsideUnderNoNameThatAnotherEntryHas)
{
    temp.write(L"from/new", "1");
    temp.write(L"to/old", "0");
    // The old folder is set aside under a random name, which a seeded generator draws again.
    getRandomNumberGenerator()->seed(3);
    // Draws the name that the move would draw first and gives it to another file. Seeding with 3
    // again below makes the move meet that name, so it has to choose a different one. The final
    // contents show the other file intact and no folder left aside.
    const std::wstring taken = WideText(formatText("~%08X.tmp", getRandomNumberGenerator()->next())).get();
    temp.write(taken, "other");
    getRandomNumberGenerator()->seed(3);

    system.moveFolder(*temp.uri(L"from/"), *temp.uri(L"to/"), true);
    EXPECT_EQ(temp.contents(), "to/ to/new=1 " + utf8(fromWideText(taken)) + "=other");
}

TEST_F(Move, RefusesFoldersThatOverlapUnderAnyName)
{
    temp.write(L"top/from/inner/f", "precious");
    // The link leads to the parent of the source, so `link/from/` is the source itself under a
    // path that shares no text with it below the temporary folder.
    temp.linkFolder(L"link", L"top");
    const P<IURI> source = temp.uri(L"top/from/");
    const std::string before = temp.contents();

    // The list holds the source itself, its parent in two spellings, a folder inside it, one
    // inside it that does not exist yet, and the same places as seen through the link.
    for (const wchar_t* name : {L"top/from/", L"top/", L"TOP/", L"top/from/inner/", L"top/from/new/", L"link/",
                                L"link/from/", L"link/from/inner/"}) {
        EXPECT_THROW(system.moveFolder(*source, *temp.uri(name), true), CFileError);
        EXPECT_THROW(getFileSystemManager()->moveFolder(*source, *temp.uri(name), true), CFileError);
    }
    // The shell URI is yet another name of the source, which a comparison of URI texts would not
    // recognise.
    const P<IURI> shellName = itemIDListToShellURI(*itemIDListFromPath(temp.path(L"top/from")), true);
    EXPECT_THROW(system.moveFolder(*shellName, *source, true), CFileError);
    EXPECT_EQ(temp.contents(), before);
}

TEST_F(Move, KeepsTheTargetFolderOfAMoveThatFails)
{
    temp.write(L"to/f", "precious");

    // The target may be overwritten, but it must not be cleared before it is certain that the
    // source is a folder that can be moved. Here the source is first missing and then a file.
    EXPECT_THROW(system.moveFolder(*temp.uri(L"missing/"), *temp.uri(L"to/"), true), CFileError);
    EXPECT_THROW(system.moveFolder(*temp.write(L"file"), *temp.uri(L"to/"), true), CFileError);
    EXPECT_EQ(temp.contents(), "file= to/ to/f=precious");
}

TEST_F(Move, ChangesTheLetterCaseOfAName)
{
    // Overwriting is not allowed, yet the move must not fail because the name exists: the entry
    // found under the new spelling is the source.
    system.moveFile(*temp.write(L"a long file name.text", "1"), *temp.uri(L"A LONG FILE NAME.TEXT"), false);
    temp.write(L"folder/f", "2");
    system.moveFolder(*temp.uri(L"folder/"), *temp.uri(L"Folder/"), false);
    EXPECT_EQ(temp.contents(), "A LONG FILE NAME.TEXT=1 Folder/ Folder/f=2");
}

TEST_F(Move, ReplacesAFolderThatHoldsALinkOnlyWhereItCanDeleteItWhole)
{
    temp.write(L"outside/file", "precious");
    temp.write(L"to/old", "0");
    temp.linkFolder(L"to/link", L"outside");
    // Gives both routes one form. The system's call yields no result to pass on and reports
    // failure by throwing, so true stands for its normal return.
    const auto move = [&](const P<IURI>& source, bool throughManager) {
        if (throughManager)
            return getFileSystemManager()->moveFolder(*source, *temp.uri(L"to/"), true);
        system.moveFolder(*source, *temp.uri(L"to/"), true);
        return true;
    };
    for (const bool throughManager : {false, true}) {
        // Written again in each round, as a move that succeeds takes the source away.
        temp.write(L"from/new", "1");
        const P<IURI> source = temp.uri(L"from/");
        const std::string before = temp.listing();
        if (actsThroughLinks()) {
            // Wine would delete what the link leads to, so the old folder could be set aside but never deleted.
            EXPECT_THROW(move(source, throughManager), CFileError) << throughManager;
            EXPECT_EQ(temp.listing(), before) << throughManager;
        } else {
            // The link goes with the old folder, while the file that it leads to stays.
            EXPECT_TRUE(move(source, throughManager)) << throughManager;
            EXPECT_EQ(temp.contents(), "outside/ outside/file=precious to/ to/new=1") << throughManager;
            // The replaced folder took the link with it, so the next round needs a new one.
            temp.linkFolder(L"to/link", L"outside");
        }
    }
}

TEST_F(Move, ReplacesNoFolderThatHoldsAFileHeldOpen)
{
    temp.write(L"from/new", "1");
    const P<IURI> held = temp.write(L"to/sub/old", "0");
    const std::string before = temp.listing();
    // Stays open through the listing at the end, which can still read the file because the stream
    // shares reading. The file lies in a subfolder, so a look at the top of the target would not
    // find it.
    const P<IInStream> stream = hold(*held);

    EXPECT_THROW(system.moveFolder(*temp.uri(L"from/"), *temp.uri(L"to/"), true), CFileError);
    EXPECT_THROW(getFileSystemManager()->moveFolder(*temp.uri(L"from/"), *temp.uri(L"to/"), true), CFileError);
    EXPECT_EQ(temp.listing(), before);
}

TEST_F(Move, NamesTheEntryThatARenameMissed)
{
    const P<IURI> missing = temp.uri(L"missing");
    // The expected text is made by the same helper with the missing URI, so the error has to name
    // the source of the rename and not its target.
    EXPECT_EQ(descriptionOf<CFileNotFoundError>([&] { files->renameEntry(*missing, *temp.uri(L"other"), true); }),
              descriptionOf<CFileNotFoundError>([&] { throwWin32Error(ERROR_FILE_NOT_FOUND, missing.get()); }));
}

TEST_F(Move, RefusesAFolderOfADevicesNameAsAFileError)
{
    temp.write(L"from/f", "1");
    const std::string before = temp.contents();
    // A device's name is reserved in either letter case and also with an extension, as in
    // `nul.txt`.
    for (const wchar_t* name : {L"COM1/", L"com1/", L"NUL/", L"CON/", L"AUX/", L"LPT1/", L"nul.txt/"}) {
        EXPECT_THROW(getFileSystemManager()->moveFolder(*temp.uri(L"from/"), *temp.uri(name), false), CFileError);
        EXPECT_THROW(system.moveFolder(*temp.uri(L"from/"), *temp.uri(name), false), CFileError);
    }
    EXPECT_EQ(temp.contents(), before);
}

TEST_F(Move, CrossesToAndFromAnotherSchemeThroughTheManager)
{
    const MountedFake fake(*getFileSystemManager(), "fake");
    // `%41` and `#` are plain characters of this name. Decoded as part of a URI, `%41` would
    // become `A`, and the `#` would cut the name off.
    temp.write(L"out/sub/a b%41#c", "1");

    system.moveFolder(*temp.uri(L"out/"), *fake->uri("/in/"), false);
    EXPECT_EQ(fake->contents(), "in/ in/sub/ in/sub/a b%41#c=1");

    system.moveFile(*fake->uri("/in/sub/a b%41#c"), *temp.uri(L"back"), false);
    // Moving the file back takes nothing else along, so its folders remain in the fake.
    EXPECT_EQ(fake->contents(), "in/ in/sub/");
    EXPECT_EQ(temp.contents(), "back=1");
}

} // namespace
} // namespace orlo::win32
