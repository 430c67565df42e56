/*
 * Checks copying on real files in a temporary folder, on three levels: the local file system
 * itself, the manager that picks a file system by scheme, and the system object above them. Tests
 * state the folder's whole content as one text such as "a=new b=old", so a stray or missing file
 * shows as well as a wrong one. Where two levels should behave alike, a loop runs the same steps
 * through both. The last test needs no files: it calls the progress callback directly.
 */
#include "core/errors/CFileError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CMethodNotImplementedError.h"
#include "core/text/FormatText.h"
#include "data/values/CMersenneTwisterRandomNumberGenerator.h"
#include "tests/support/CFakeFileSystem.h"
#include "tests/support/FileListeners.h"
#include "tests/windows/files/AwkwardNames.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/files/FileCopy.h"
#include "windows/system/ISystem.h"

namespace orlo::win32 {
namespace {

using Copy = LocalFileSystem;

TEST_F(Copy, CopiesFilesOfAwkwardNames)
{
    for (const std::wstring& name : awkwardNames()) {
        getSystem()->copyFile(*temp.write(name, "content"), *temp.uri(name + L"2"), false);
        EXPECT_EQ(temp.read(name + L"2"), "content");
    }
}

TEST_F(Copy, ReplacesATargetOnlyWhenAskedWithAndWithoutAListener)
{
    // The first round passes a null listener, the second a real one, as the two may take different
    // ways through the copy.
    for (const P<CProgressLog>& listener : {P<CProgressLog>(), newObject<CProgressLog>()}) {
        const P<IURI> source = temp.write(L"a", "new");
        const P<IURI> target = temp.write(L"b", "old");

        EXPECT_EQ(descriptionOf<CFileError>([&] { files->copyFile(*source, *target, false, listener.get()); }),
                  "Error copying file '" + source->toString() + "' to '" + target->toString() + "' ("
                      + systemErrorText(ERROR_FILE_EXISTS) + ").");
        // The refusal must come before the target is opened for writing, or "old" would be gone
        // here.
        EXPECT_EQ(temp.contents(), "a=new b=old");
        files->copyFile(*source, *target, true, listener.get());
        EXPECT_EQ(temp.contents(), "a=new b=new");
    }
}

TEST_F(Copy, KeepsAReplacedTargetHiddenOrOfTheSystem)
{
    for (const DWORD shown : {DWORD{FILE_ATTRIBUTE_HIDDEN}, DWORD{FILE_ATTRIBUTE_SYSTEM}}) {
        for (IFileSystem* fileSystem : std::initializer_list<IFileSystem*>{files.get(), getFileSystemManager().get()}) {
            const P<IURI> target = temp.write(L"target", "old");
            setAttributes(L"target", shown);
            fileSystem->copyFile(*temp.write(L"source", "new"), *target, true, nullptr);
            EXPECT_EQ(temp.read(L"target"), "new");
            // The mask leaves out attributes such as the archive bit, which a copy may change.
            EXPECT_EQ(attributesOf(L"target") & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), shown);
            // Windows does not let a file that is hidden or of the system be created anew unless
            // the call names those attributes, so they go before the next round writes "target"
            // again.
            setAttributes(L"target", FILE_ATTRIBUTE_NORMAL);
        }
    }
}

TEST_F(Copy, ReplacesALinkThroughNoNameThatAnotherEntryHas)
{
    temp.write(L"outside", "behind");
    temp.write(L"source", "new");
    temp.makeFolder(L"to/");
    const P<IURI> link = temp.linkFile(L"to/link", L"outside");
    // The copy is built beside the link under a random name, which a seeded generator draws again.
    getRandomNumberGenerator()->seed(1);
    // Takes the first name that the generator gives after seed 1. Seeding again below makes the
    // copy meet this very file and have to draw another name.
    temp.write(L"to/" + std::wstring(WideText(formatText("~%08X.tmp", getRandomNumberGenerator()->next())).get()),
               "other");
    // Keeps the end of the listing from " to/~" on, as the drawn name is not known here. It stands
    // last because "~" sorts behind the "l" of "link".
    const std::string other = temp.contents().substr(temp.contents().find(" to/~"));
    getRandomNumberGenerator()->seed(1);

    files->copyFile(*temp.uri(L"source"), *link, true, nullptr);
    // The link has become a plain file with the new content. The file it led to keeps "behind",
    // and the entry under the drawn name keeps "other".
    EXPECT_EQ(temp.contents(), "outside=behind source=new to/ to/link=new" + other);
}

TEST_F(Copy, KeepsTheTargetOfACopyThatCannotBegin)
{
    const P<IURI> file = temp.write(L"d/a", "precious");
    temp.linkFolder(L"link", L"d");

    EXPECT_THROW(files->copyFile(*temp.uri(), *file, true, nullptr), CInvalidArgError);
    EXPECT_THROW(files->copyFile(CURI(String("web:/a")), *file, true, nullptr), CMethodNotImplementedError);
    for (IFileSystem* fileSystem : std::initializer_list<IFileSystem*>{files.get(), getFileSystemManager().get()}) {
        // Apart from the missing one, these sources are the target itself: by its own name, in
        // other capitals, and through the linked folder. Opening the target for writing would
        // empty the source before it was read.
        for (const wchar_t* source : {L"missing", L"d/a", L"D/A", L"link/a"})
            EXPECT_THROW(fileSystem->copyFile(*temp.uri(source), *file, true, nullptr), CFileError);
    }
    EXPECT_EQ(temp.contents(), "d/ d/a=precious link@");
}

TEST_F(Copy, CrossesToAndFromAnotherSchemeThroughTheManager)
{
    const MountedFake fake(*getFileSystemManager(), "fake");

    getSystem()->copyFile(*temp.write(L"out", "1"), *fake->uri("/out"), false);
    getSystem()->copyFile(*fake->put("/in", "2"), *temp.uri(L"in"), false);
    // A cancelled copy raises no error, and the listing below shows that it leaves no target
    // behind.
    getSystem()->copyFile(*fake->uri("/in"), *temp.uri(L"cancelled"), false, newCancellingListener().get());

    EXPECT_EQ(fake->contents(), "in=2 out=1");
    EXPECT_EQ(temp.contents(), "in=2 out=1");
}

DWORD report(CopyProgress* progress)
{
    // The total needs more than 32 bits: with its upper half lost, 5000000000 would be logged as
    // 705032704.
    return copyProgressRoutine({.QuadPart = 5'000'000'000}, {.QuadPart = 7}, {}, {}, 1, CALLBACK_CHUNK_FINISHED,
                               nullptr, nullptr, progress);
}

TEST(CopyProgressRoutine, TurnsTheListenersAnswerOrExceptionIntoOneForWindows)
{
    const auto listener = newObject<CProgressLog>();
    CopyProgress progress{listener, nullptr};

    EXPECT_EQ(report(nullptr), DWORD{PROGRESS_CONTINUE});
    EXPECT_EQ(report(&progress), DWORD{PROGRESS_CONTINUE});
    EXPECT_EQ(listener->text, "7/5000000000, ");

    listener->answer = [] { return false; };
    EXPECT_EQ(report(&progress), DWORD{PROGRESS_CANCEL});
    // A listener that merely says no leaves `error` empty, which tells a cancelled copy from a
    // failed one.
    EXPECT_FALSE(progress.error);

    // An exception must not pass through Windows' own copying code, so the callback keeps it in
    // `error` and answers "cancel". It can then be thrown again once Windows has returned.
    listener->answer = []() -> bool { throw CInvalidArgError(); };
    EXPECT_EQ(report(&progress), DWORD{PROGRESS_CANCEL});
    ASSERT_TRUE(progress.error);
    EXPECT_THROW(std::rethrow_exception(progress.error), CInvalidArgError);
}

} // namespace
} // namespace orlo::win32
