/*
 * Drives file and folder transfers through one CFileSystemManager between two fakes, `a` and `b`,
 * and checks what is left on both sides. Switches and hooks on the fakes make a chosen step fail:
 * reading, copying, renaming or deleting. A test then compares `contents()`, which lists folders
 * with a trailing slash and files as name=content, and the logs of renames and deletions. Together
 * the tests pin down the order of an overwriting move: the copy is built beside the target,
 * swapped in by renames, and then the source goes, so that a failure before that point can be
 * undone.
 */
#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CMethodNotImplementedError.h"
#include "data/filesystem/CFileSystemManager.h"
#include "data/uri/CURI.h"
#include "tests/support/CFakeFileSystem.h"
#include "tests/support/Errors.h"
#include "tests/support/FileListeners.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orlo {
namespace {

using testing::MatchesRegex;

/// A name that the manager gives what it builds beside a target.
constexpr const char* kBeside = "/~\\w+\\.tmp";

// The manager is declared before the two fakes because their initialisers use it, and members are
// built in order of declaration. Destruction runs the other way, so the fakes go while the fixture
// still holds the manager.
class Transfer : public testing::Test {
protected:
    String folderMoveError(const IURI& source, const IURI& target, bool overwrite) const
    {
        return descriptionOf<CFileError>([&] { manager->moveFolder(source, target, overwrite); });
    }

    const P<IFileSystemManager> manager = newObject<CFileSystemManager>();
    const MountedFake a{*manager, "a"};
    const MountedFake b{*manager, "b"};
};

// Setting `onCopyFile` makes the target's file system do the copy itself. Here it reports progress
// to the listener it was passed but makes no file, so the manager has to notice the missing target
// and throw, although the call returned normally.
TEST_F(Transfer, LeavesACopyToTheFileSystemOfTheTargetAndFailsOneThatKeepsNoFile)
{
    const auto listener = newObject<CProgressLog>();
    b->onCopyFile = [&](ICopyProgressListener* passed) { passed->onCopyProgress(1, 2); };

    EXPECT_EQ(
        descriptionOf<CFileError>([&] { manager->copyFile(*a->put("/f", "1"), *b->uri("/g"), false, listener.get()); }),
        "Error copying file 'a:/f' to 'b:/g'.");
    EXPECT_EQ(listener->text, "1/2, ");
    EXPECT_EQ(b->contents(), "");
}

// The 70000 bytes take more than one 65536-byte block, so the listener is called while part of the
// file is still to come. Its answer swaps the source for 80000 other bytes and lets the copy go
// on. The move must then answer false, drop the copy and leave the changed source alone.
TEST_F(Transfer, LeavesNothingOfAMoveWhoseSourceChangedDuringTheCopy)
{
    const P<IURI> source = a->put("/f", std::string(70'000, 'x'));
    const auto listener = newObject<CProgressLog>();
    listener->answer = [&] { return a->put("/f", std::string(80'000, 'y')) != nullptr; };

    EXPECT_FALSE(manager->moveFile(*source, *b->uri("/new"), false, listener.get()));
    EXPECT_EQ(b->contents(), "");
    EXPECT_EQ(a->contents(), "f=" + std::string(80'000, 'y'));
}

TEST_F(Transfer, CopiesThroughStreamsWhereNoFileSystemCan)
{
    // One full block and four bytes more, so the stream copy reports twice: 65536 of 65540, then
    // 65540 of 65540.
    const std::string content = std::string(65536, 'x') + "rest";
    const P<IURI> source = a->put("/f", content);
    const P<IURI> target = b->put("/g", "old");
    const auto listener = newObject<CProgressLog>();
    // Proves the precondition of the test: the fake has no copy of its own, so the successful copy
    // below can only have gone through streams.
    EXPECT_THROW(b->copyFile(*source, *target, true, nullptr), CMethodNotImplementedError);

    EXPECT_EQ(descriptionOf<CFileError>([&] { manager->copyFile(*source, *target, false, nullptr); }),
              "Error copying file 'a:/f' to 'b:/g'. The file already exists.");
    EXPECT_EQ(b->contents(), "g=old");

    manager->copyFile(*source, *target, true, listener.get());
    EXPECT_TRUE(b->contents() == "g=" + content);
    EXPECT_EQ(listener->text, "65536/65540, 65540/65540, ");
}

// Three ways to stop a stream copy midway: the source stops being readable, the listener throws,
// the listener cancels. An error reaches the caller, and the listener's own exception keeps its
// type. A cancelled copy returns normally, and a cancelled move answers false.
TEST_F(Transfer, KeepsTheTargetOfAStreamCopyThatFailsOrIsCancelled)
{
    const std::string content(200'000, 'x');
    const P<IURI> source = a->put("/f", content);
    const P<IURI> target = b->put("/g", "old");
    const auto throwing = newObject<CProgressLog>();
    throwing->answer = []() -> bool { throw CInvalidArgError(); };

    // Less than the 200000 bytes of the source can be read, so these copies fail after data has
    // already been read.
    a->readableBytes = 65536;
    EXPECT_THROW(manager->copyFile(*source, *target, true, nullptr), CError);
    EXPECT_THROW(manager->moveFile(*source, *target, true, nullptr), CError);
    EXPECT_THROW(manager->copyFile(*source, *b->uri("/new"), false, nullptr), CError);
    // Reading works in full again, so that what stops the remaining calls is the listener alone.
    a->readableBytes.reset();
    EXPECT_THROW(manager->copyFile(*source, *target, true, throwing.get()), CInvalidArgError);
    manager->copyFile(*source, *target, true, newCancellingListener().get());
    EXPECT_FALSE(manager->moveFile(*source, *target, true, newCancellingListener().get()));

    EXPECT_TRUE(b->contents() == "g=old");
    EXPECT_TRUE(a->contents() == "f=" + content);
    EXPECT_EQ(a->deletions, "");
}

TEST_F(Transfer, KeepsTheTargetOfACopyThatTheFileSystemBreaksOff)
{
    const P<IURI> target = b->put("/g", "old");
    b->breaksCopiesOff = true;
    // The manager tries streams when the file system's own copy breaks off. With one readable byte
    // of three that second way fails too, and the old target must survive both.
    a->readableBytes = 1;

    EXPECT_THROW(manager->copyFile(*a->put("/f", "new"), *target, true, nullptr), CError);
    EXPECT_EQ(b->contents(), "g=old");
}

TEST_F(Transfer, FinishesThroughStreamsAnOverwritingCopyThatTheFileSystemBreaksOff)
{
    const P<IURI> target = b->put("/g", "old");
    b->breaksCopiesOff = true;
    const auto listener = newObject<CProgressLog>();

    manager->copyFile(*a->put("/f", "new"), *target, true, listener.get());
    EXPECT_EQ(b->contents(), "g=new");
    // The single report of three bytes comes from the stream copy that took over from the broken
    // one.
    EXPECT_EQ(listener->text, "3/3, ");
}

TEST_F(Transfer, LeavesNothingOfACancelledCopyWhereOnlyAStreamFactoryServesTheTarget)
{
    // From here no file system answers for `b`, while its streams can still be opened. The manager
    // must clean up after a cancelled copy without a file system to delete the target for it.
    manager->removeFileSystem(*b);
    const P<IURI> source = a->put("/f", "new");

    manager->copyFile(*source, *b->uri("/g"), false, newCancellingListener().get());
    EXPECT_EQ(b->contents(), "");
    manager->copyFile(*source, *b->uri("/g"), false, newObject<CProgressLog>().get());
    EXPECT_EQ(b->contents(), "g=new");
}

TEST_F(Transfer, OverwritesNoTargetThatComesToExistDuringACopyThatMayNot)
{
    const auto listener = newObject<CProgressLog>();
    // Creates the target in the middle of the copy and answers true, so the copy continues. A
    // check for an existing target made only at the start would miss this one and overwrite it.
    listener->answer = [&] { return b->put("/g", "other") != nullptr; };

    EXPECT_THROW(manager->copyFile(*a->put("/f", "new"), *b->uri("/g"), false, listener.get()), CFileError);
    EXPECT_EQ(b->contents(), "g=other");
}

TEST_F(Transfer, RemovesTheSourceOfAMoveOnlyOnceTheCopyHasArrived)
{
    const P<IURI> source = a->put("/f", "precious");
    b->put("/old", "kept");
    // A file system copy that returns as if done but writes nothing. Deleting the source on the
    // strength of that return would lose the only content, so the move must look for the copy and
    // answer false.
    b->onCopyFile = [](ICopyProgressListener* /*listener*/) {};

    EXPECT_EQ(descriptionOf<CFileError>([&] { manager->moveFile(*source, *b->uri("/old"), false); }),
              "Error copying file 'a:/f' to 'b:/old'. The file already exists.");
    EXPECT_FALSE(manager->moveFile(*source, *b->uri("/new"), false));
    EXPECT_FALSE(manager->moveFile(*source, *b->uri("/old"), true));

    EXPECT_EQ(a->deletions, "");
    EXPECT_EQ(b->contents(), "old=kept");
}

// Goes through the two late failures of an overwriting move: a source that cannot be deleted, then
// a target side that cannot rename. Each must leave old target and source as they were, and the
// last call shows that the same move succeeds once both obstacles are lifted.
TEST_F(Transfer, ReplacesTheTargetOfAMoveOnlyOnceTheSourceIsGone)
{
    const P<IURI> source = a->put("/f", "new");
    const P<IURI> target = b->put("/g", "old");

    a->undeletable = "/f";
    EXPECT_THROW(manager->moveFile(*source, *target, true), CError);
    EXPECT_EQ(b->contents(), "g=old");
    b->canRename = false;
    EXPECT_THROW(manager->moveFile(*source, *target, true), CFileError);
    EXPECT_EQ(b->contents(), "g=old");
    EXPECT_EQ(a->contents(), "f=new");

    a->undeletable = "";
    b->canRename = true;
    EXPECT_TRUE(manager->moveFile(*source, *target, true));
    EXPECT_EQ(b->contents(), "g=new");
    EXPECT_EQ(a->contents(), "");
}

TEST_F(Transfer, KeepsTheTargetOfACopyThatCannotBegin)
{
    const P<IURI> file = a->put("/f", "precious");

    EXPECT_THROW(manager->copyFile(*a->uri("/missing"), *file, true, nullptr), CFileNotFoundError);
    EXPECT_THROW(manager->copyFile(*a->uri("/"), *file, true, nullptr), CInvalidArgError);
    EXPECT_THROW(manager->moveFile(*file, CURI(), true), CInvalidArgError);
    // Both spellings name the source itself. In the second the scheme differs only in case, `x/..`
    // cancels out and `%66` is the letter f, which gives a:/f again. Copying over itself could
    // destroy the file, so the comparison must be made on the normalised form.
    for (const char* alias : {"a:/f", "A:/x/../%66"}) {
        EXPECT_THROW(manager->copyFile(*file, CURI(String(alias)), true, nullptr), CFileError) << alias;
        EXPECT_THROW(manager->moveFile(*file, CURI(String(alias)), true), CFileError) << alias;
    }
    EXPECT_EQ(a->contents(), "f=precious");
}

TEST_F(Transfer, OverwritesNothingUnaskedWhereNoFileSystemShowsTheTarget)
{
    // Without a file system for `b` the manager cannot ask whether the target exists, yet a copy
    // without overwriting must still fail on /old and succeed on /free.
    manager->removeFileSystem(*b);
    const P<IURI> source = a->put("/f", "new");
    const P<IURI> target = b->put("/old", "precious");

    EXPECT_THROW(manager->copyFile(*source, *target, false, nullptr), CFileError);
    manager->copyFile(*source, *b->uri("/free"), false, nullptr);

    // A second fake mounted for the same scheme has none of the files put into `b`. Its answer
    // that the target is missing must not lead to /old being overwritten.
    const auto blind = newObject<CFakeFileSystem>("b");
    manager->addFileSystem(blind);
    EXPECT_THROW(manager->copyFile(*source, *target, false, nullptr), CFileError);
    EXPECT_EQ(b->contents(), "free=new old=precious");
}

TEST_F(Transfer, RecyclesTheSourceOfAMovedFile)
{
    EXPECT_TRUE(manager->moveFile(*a->put("/f", "1"), *b->uri("/g"), false, newObject<CProgressLog>().get()));
    EXPECT_EQ(b->contents(), "g=1");
    EXPECT_EQ(a->deletions, "recycled /f, ");
}

TEST_F(Transfer, KeepsTheSourceOfACancelledMove)
{
    const P<IURI> source = a->put("/f", "precious");

    EXPECT_FALSE(manager->moveFile(*source, *b->uri("/new"), false, newCancellingListener().get()));
    EXPECT_EQ(b->contents(), "");

    // This copy hook ignores what the listener answers and returns normally. The cancellation must
    // count all the same, or the source would be deleted after a move that the listener refused.
    b->onCopyFile = [](ICopyProgressListener* listener) { listener->onCopyProgress(0, 8); };
    EXPECT_FALSE(manager->moveFile(*source, *b->put("/old", "stays"), true, newCancellingListener().get()));
    EXPECT_EQ(a->contents(), "f=precious");
}

TEST_F(Transfer, KeepsTheSourceOfAMoveThatTheListenerEndsByAnException)
{
    const auto listener = newObject<CProgressLog>();
    // Throws only while the log holds nothing but the first report, 0/8. If the manager took the
    // exception for a broken copy and tried again through streams, the later reports would be
    // answered with true and the move would succeed, which the expectations rule out.
    listener->answer = [&] { return listener->text == "0/8, " ? throw CInvalidArgError() : true; };
    b->onCopyFile = [](ICopyProgressListener* passed) { passed->onCopyProgress(0, 8); };

    EXPECT_THROW(manager->moveFile(*a->put("/f", "precious"), *b->uri("/g"), false, listener.get()), CInvalidArgError);
    EXPECT_EQ(a->contents(), "f=precious");
    EXPECT_EQ(b->contents(), "");
}

TEST_F(Transfer, MirrorsAMovedFolderAndThenRecyclesIt)
{
    // These names hold characters that have a meaning in a URI. Unless they are escaped when the
    // target's URIs are built, `#` and `?` would cut the name short and `%41` would arrive as `A`.
    a->put("/from/50% #1?", "1");
    a->put("/from/sub/%41", "2");
    a->put("/from/sub/empty/");
    b->put("/to/old", "0");

    EXPECT_TRUE(manager->moveFolder(*a->uri("/from/"), *b->uri("/to/"), true));

    EXPECT_EQ(b->contents(), "to/ to/50% #1?=1 to/sub/ to/sub/%41=2 to/sub/empty/");
    // The swap takes two renames: the old folder steps aside under a temporary name, then the
    // finished copy takes its place. What is erased afterwards is the old folder under its
    // temporary name, while the source goes to the bin.
    EXPECT_THAT(b->renames, MatchesRegex(std::string("/to/ to ") + kBeside + "/, " + kBeside + "/ to /to/, "));
    EXPECT_THAT(b->deletions, MatchesRegex(std::string("erased ") + kBeside + "/, "));
    EXPECT_EQ(a->deletions, "recycled /from/, ");
}

TEST_F(Transfer, ReplacesAFolderOnlyOnceTheWholeCopyHasArrived)
{
    a->put("/from/first", "1");
    // The first file can be copied and the second cannot, so the move fails with a half-built
    // copy. That copy must not show in the target, and the error names the two folders the caller
    // asked for rather than the temporary one.
    a->unreadable = a->put("/from/sub/second", "2")->getPath();
    b->put("/to/old", "0");
    b->put("/to/sub/older", "00");

    EXPECT_EQ(folderMoveError(*a->uri("/from/"), *b->uri("/to/"), true), "Error moving folder 'a:/from/' to 'b:/to/'.");
    a->unreadable = "";
    b->canRename = false;
    EXPECT_THROW(manager->moveFolder(*a->uri("/from/"), *b->uri("/to/"), true), CFileError);

    EXPECT_EQ(b->contents(), "to/ to/old=0 to/sub/ to/sub/older=00");
    EXPECT_EQ(a->contents(), "from/ from/first=1 from/sub/ from/sub/second=2");
    EXPECT_EQ(a->deletions, "");
}

TEST_F(Transfer, ReplacesTheTargetOfAFolderMoveOnlyOnceTheSourceIsGone)
{
    a->put("/from/f", "new");
    b->put("/to/old", "0");

    a->undeletable = "/from/";
    EXPECT_THROW(manager->moveFolder(*a->uri("/from/"), *b->uri("/to/"), true), CError);
    EXPECT_EQ(b->contents(), "to/ to/old=0");
    EXPECT_EQ(a->contents(), "from/ from/f=new");

    a->undeletable = "";
    EXPECT_TRUE(manager->moveFolder(*a->uri("/from/"), *b->uri("/to/"), true));
    EXPECT_EQ(b->contents(), "to/ to/f=new");
    EXPECT_EQ(a->contents(), "");
}

// Breaks the swap at its first rename and then at its second, for a folder and for a file. After a
// failed second rename the old target already lies under its temporary name, so it has to be
// brought back.
TEST_F(Transfer, KeepsBothSidesOfAMoveWhoseSwapFailsAtAnyRename)
{
    a->put("/from/f", "new");
    b->put("/to/old", "0");
    b->put("/g", "old");
    const std::function<bool()> moveFolder = [&] {
        return manager->moveFolder(*a->uri("/from/"), *b->uri("/to/"), true);
    };
    const std::function<bool()> moveFile = [&] { return manager->moveFile(*a->uri("/from/f"), *b->uri("/g"), true); };

    for (const int rename : {0, 1}) {
        for (const std::function<bool()>& move : {moveFolder, moveFile}) {
            b->renamesBeforeFailure = rename;
            EXPECT_THROW(move(), CError) << rename;
        }
    }
    EXPECT_EQ(b->contents(), "g=old to/ to/old=0");
    EXPECT_EQ(a->contents(), "from/ from/f=new");
}

// A folder can vanish file by file, so deleting the source may stop halfway. The test runs a stop
// before the first deletion and one after it, each with and without an old target folder.
TEST_F(Transfer, KeepsEveryFileWholeInOnePlaceWhenTheSourceGoesOnlyInPart)
{
    for (const bool overwrite : {false, true}) {
        // Before anything of the source is gone the move is undone whole; after, the copy is the only whole one.
        for (const char* breaksOffAt : {"/from/", "/from/sub/c"}) {
            a->put("/from/a", "1");
            a->put("/from/sub/c", "3");
            a->put("/from/z", "26");
            const std::string old = overwrite ? "to/ to/old=0" : "";
            if (overwrite)
                b->put("/to/old", "0");
            a->breaksOffAt = breaksOffAt;
            // Breaking off at the folder itself leaves the source whole. At /from/sub/c the file
            // `a` is already gone, while `c` and `z` remain, so undoing the move would lose `a`.
            const bool isPartWay = a->breaksOffAt != "/from/";

            const String error =
                descriptionOf<CError>([&] { manager->moveFolder(*a->uri("/from/"), *b->uri("/to/"), overwrite); });
            const std::string what = std::string(breaksOffAt) + (overwrite ? ", over a folder" : "");
            if (isPartWay) {
                EXPECT_THAT(utf8(error), testing::HasSubstr("All it held is whole in 'b:/to/'")) << what;
                EXPECT_EQ(a->contents(), "from/ from/sub/ from/sub/c=3 from/z=26") << what;
                // The old folder is kept under its temporary name when the move ends this way, so
                // neither the new content nor the replaced one is lost.
                const char* expected = overwrite
                    ? "to/ to/a=1 to/sub/ to/sub/c=3 to/z=26 ~\\w+\\.tmp/ ~\\w+\\.tmp/old=0"
                    : "to/ to/a=1 to/sub/ to/sub/c=3 to/z=26";
                EXPECT_THAT(b->contents(), MatchesRegex(expected)) << what;
            } else {
                EXPECT_EQ(utf8(error), "The tree could be deleted only in part.") << what;
                EXPECT_EQ(a->contents(), "from/ from/a=1 from/sub/ from/sub/c=3 from/z=26") << what;
                EXPECT_EQ(b->contents(), old) << what;
            }
            // The switch is cleared first, because it would break off the clean-up of the source
            // as well. The root of `b` is deleted with its tree and has to be put back for the
            // next round.
            a->breaksOffAt = "";
            a->deleteTree(*a->uri("/from/"), false);
            b->deleteTree(*b->uri("/"), false);
            b->put("/");
        }
    }
}

TEST_F(Transfer, KeepsTheCopyOfAMoveOverATargetWhoseSourceWentThoughItsRemovalAnsweredFalse)
{
    // A removal to the bin that the shell reports as failed, and after which the entry is gone, answers false.
    const std::function<bool()> moveFolder = [&] {
        return manager->moveFolder(*a->uri("/from/"), *b->uri("/to/"), true);
    };
    const std::function<bool()> moveFile = [&] { return manager->moveFile(*a->uri("/from/f"), *b->uri("/g"), true); };
    for (const std::function<bool()>& move : {moveFolder, moveFile}) {
        a->put("/from/f", "precious");
        b->put("/to/old", "0");
        b->put("/g", "old");
        b->renames = "";
        bool isGone = false;
        // Once the copy has taken the target's place, the source goes as the manager asks to remove it.
        a->onAsked = [&] {
            // Differing first and last separators mean that at least two renames are logged, which
            // is the complete swap. The flag is set before the tree is deleted, so a further call
            // of this hook does not delete again.
            if (!isGone && b->renames.find(", ") != b->renames.rfind(", ")) {
                isGone = true;
                a->deleteTree(*a->uri("/from/"), false);
            }
        };

        EXPECT_THAT(utf8(descriptionOf<CFileError>(move)), testing::HasSubstr("All it held is whole in"));
        // The hook holds a reference to `isGone`, which ends with this round, so it must be
        // replaced before then.
        a->onAsked = [] {};
        EXPECT_TRUE(isGone);
        EXPECT_NE((a->contents() + b->contents()).find("=precious"), std::string::npos)
            << "a: " << a->contents() << ", b: " << b->contents();
        a->deleteTree(*a->uri("/from/"), false);
        b->deleteTree(*b->uri("/"), false);
        b->put("/");
    }
}

// One file deep in the target cannot be deleted, so the old folder could never be removed in full.
// The empty logs show that the move is refused before anything is renamed or deleted.
TEST_F(Transfer, ReplacesNoFolderThatCouldNotBeDeletedWhole)
{
    a->put("/from/f", "new");
    b->put("/to/sub/old", "0");
    b->undeletable = "/to/sub/old";

    EXPECT_EQ(folderMoveError(*a->uri("/from/"), *b->uri("/to/"), true), "Error moving folder 'a:/from/' to 'b:/to/'.");
    EXPECT_EQ(b->contents(), "to/ to/sub/ to/sub/old=0");
    EXPECT_EQ(a->contents(), "from/ from/f=new");
    EXPECT_EQ(b->renames + b->deletions + a->deletions, "");
}

TEST_F(Transfer, TouchesNothingForAFolderMoveThatCannotBegin)
{
    a->put("/top/from/f", "1");
    const P<IURI> source = a->uri("/top/from/");
    // Its path begins with the same letters as the source's, but it lies beside the source and not
    // inside it. The expected error is therefore that the folder exists.
    const P<IURI> taken = a->put("/top/from2/");

    EXPECT_EQ(folderMoveError(*source, *taken, false),
              "Error moving folder 'a:/top/from/' to 'a:/top/from2/'. The folder already exists.");
    EXPECT_EQ(folderMoveError(*source, *a->uri("/no/where/"), false),
              "Error moving folder 'a:/top/from/' to 'a:/no/where/'. Could not create the folder.");
    // The source itself, the folders above it and one inside it. Replacing a folder above would
    // delete the source with it, and a copy inside the source would become part of what is moved.
    // The last path differs from a parent only in case and is refused too.
    for (const String path : {"/top/from/", "/top/", "/", "/top/from/inner/", "/TOP/"})
        EXPECT_EQ(folderMoveError(*source, *a->uri(path), true),
                  "Error moving folder 'a:/top/from/' to 'a:" + path + "'.");
    EXPECT_THROW(manager->moveFolder(*a->uri("/missing/"), *taken, true), CFileNotFoundError);
    EXPECT_THROW(manager->moveFolder(*a->uri("/top/from"), *taken, true), CInvalidArgError);

    EXPECT_EQ(a->contents(), "top/ top/from/ top/from/f=1 top/from2/");
    EXPECT_EQ(a->deletions, "");
}

TEST_F(Transfer, KeepsAFolderWithAFileThatCannotBeCopiedAndLeavesNoPartOfItsCopy)
{
    a->put("/from/first", "1");
    a->unreadable = a->put("/from/sub/second", "2")->getPath();

    // The error names the sub-folder in which the copy failed, not the folders of the call. The
    // file copied before the failure must be removed again together with the new folders.
    EXPECT_EQ(folderMoveError(*a->uri("/from/"), *b->uri("/to/"), false),
              "Error moving folder 'a:/from/sub/' to 'b:/to/sub/'.");
    EXPECT_EQ(a->deletions, "");
    EXPECT_EQ(b->contents(), "");
}

TEST_F(Transfer, KeepsAFolderWithAFileThatNeverArrives)
{
    a->put("/from/file", "1");
    b->onCopyFile = [](ICopyProgressListener* /*listener*/) {};

    EXPECT_THROW(manager->moveFolder(*a->uri("/from/"), *b->uri("/to/"), false), CFileError);
    EXPECT_EQ(a->deletions, "");
}

TEST_F(Transfer, KeepsAFolderWithASubFolderThatCannotBeListed)
{
    a->put("/from/sub/unseen", "1");
    // A folder that cannot be listed must not pass for an empty one, since the source would then
    // be deleted with the unseen file in it.
    a->unreadable = "/from/sub/";

    EXPECT_EQ(folderMoveError(*a->uri("/from/"), *b->uri("/to/"), false),
              "Error moving folder 'a:/from/sub/' to 'b:/to/sub/'.");
    EXPECT_EQ(a->deletions, "");
}

TEST_F(Transfer, RefusesAnEntryWhoseNameWouldLeaveTheTargetFolder)
{
    // On Windows a backslash separates folders, so this single name, appended to /to/, would lead
    // to a file outside it.
    a->put("/from/..\\outside", "1");

    EXPECT_THROW(manager->moveFolder(*a->uri("/from/"), *b->uri("/to/"), true), CFileError);
    EXPECT_EQ(b->contents(), "");
    EXPECT_EQ(a->deletions, "");
}

} // namespace
} // namespace orlo
