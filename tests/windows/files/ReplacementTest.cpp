// Copies and moves through the file-system manager that fail or are cancelled on real files: the target, the source
// and what lies around them are as they were, and nothing is left beside them.

#include "core/errors/CFileError.h"
#include "core/text/FormatText.h"
#include "data/filesystem/IFileSystemManager.h"
#include "data/streams/IReplacementStream.h"
#include "data/values/CMersenneTwisterRandomNumberGenerator.h"
#include "tests/support/CFakeFileSystem.h"
#include "tests/support/FileListeners.h"
#include "tests/support/StartingLine.h"
#include "tests/support/StreamBytes.h"
#include "tests/support/windows/FaultyFiles.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/support/Handles.h"
#include "windows/system/ISystem.h"

#include <array>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

namespace orlo::win32 {
namespace {

// Runs each test on real files in temp, with a fake file system mounted as "fake" whose sources
// can be made to stop partway. Most tests take a text snapshot of the folder, run calls that must
// fail, and compare it with a second snapshot, so a changed file and a leftover both show up.
class Replacement : public LocalFileSystem {
protected:
    /// The names that what is built beside a target gets next, which the generator draws again after `reseed`.
    static std::vector<std::wstring> namesDrawnNext(int count)
    {
        // Seeded twice: first so that the names come from a known state, and at the end so that
        // the operation under test draws these same names and not the ones after them.
        reseed();
        std::vector<std::wstring> names;
        for (int drawn = 0; drawn < count; ++drawn)
            names.emplace_back(WideText(formatText("~%08X.tmp", getRandomNumberGenerator()->next())).get());
        reseed();
        return names;
    }
    // The generator is shared with the code under test, so each draw moves it on. A test that
    // counts on certain names must call this before each operation.
    static void reseed() { getRandomNumberGenerator()->seed(kSeed); }

    static constexpr std::uint32_t kSeed = 14;
    // In milliseconds, so one minute.
    static constexpr DWORD kProbeTimeout = 60'000;
    IFileSystemManager& manager = *getFileSystemManager();
    // Must stay below manager, since members are initialised in the order of their declaration and
    // this one uses it.
    const MountedFake fake{manager, "fake"};
};

TEST_F(Replacement, KeepsTheTargetOfAStreamCopyThatFailsOrIsCancelled)
{
    // Far more than the 65536 bytes that are readable below, so the copy breaks off after part of
    // the content has arrived.
    const std::string content(200'000, 'x');
    const P<IURI> source = fake->put("/f", content);
    const P<IURI> target = temp.write(L"dir/g", "old");
    // Has a path but no scheme, and names a file that does not exist yet. The snapshot therefore
    // also shows whether a failed copy created it.
    const P<IURI> bare = newObject<CURI>(null, temp.uri(L"dir/bare")->getPath());
    temp.write(L"dir/neighbour", "n");
    const std::string before = temp.contents();
    const auto throwing = newObject<CProgressLog>();
    // The type is narrower than the CError expected of the other failures, so the check below can
    // tell that the listener's own exception comes through.
    throwing->answer = []() -> bool { throw CFileError("stop"); };

    fake->readableBytes = 65536;
    EXPECT_THROW(manager.copyFile(*source, *target, true, nullptr), CError);
    EXPECT_THROW(manager.moveFile(*source, *target, true, nullptr), CError);
    EXPECT_THROW(manager.copyFile(*source, *bare, false, nullptr), CError);
    // From here on the source can be read to its end, and only the listeners stop the calls.
    fake->readableBytes.reset();
    EXPECT_THROW(manager.copyFile(*source, *target, true, throwing.get()), CFileError);
    // Cancelling is not an error: the copies return without throwing, and the move answers false.
    manager.copyFile(*source, *target, true, newCancellingListener().get());
    manager.copyFile(*source, *bare, false, newCancellingListener().get());
    EXPECT_FALSE(manager.moveFile(*source, *target, true, newCancellingListener().get()));

    EXPECT_TRUE(temp.contents() == before);
    // The failed and cancelled moves must not have taken the source. Comparing inside EXPECT_TRUE
    // keeps 200,000 characters out of a failure message.
    EXPECT_TRUE(fake->contents() == "f=" + content);

    // The same copy works once nothing interferes, so the failures above were not due to the URI
    // without a scheme.
    manager.copyFile(*source, *bare, false, nullptr);
    EXPECT_TRUE(temp.read(L"dir/bare") == content);
}

TEST_F(Replacement, PutsACopyInThePlaceOfTheEntryThatWasNamedAndOfNoDevice)
{
    const P<IURI> source = fake->put("/f", "new");
    temp.write(L"n", "plain");
    // Windows' ordinary path rules drop a trailing dot, which would turn this name into the one
    // above. The two entries show which of them a call really reached.
    temp.write(L"n.", "dotted");

    manager.copyFile(*source, *temp.uri(L"n."), true, nullptr);
    EXPECT_EQ(temp.contents(), "n=plain n.=new");
    // Taken for the null device, these names would let a copy succeed while its bytes vanish. The
    // calls must throw instead, with or without overwriting, in either case and with an extension.
    EXPECT_THROW(manager.copyFile(*source, *temp.uri(L"NUL"), true, nullptr), CError);
    EXPECT_THROW(manager.copyFile(*source, *temp.uri(L"nul.txt"), false, nullptr), CError);
    EXPECT_EQ(temp.contents(), "n=plain n.=new");
}

TEST_F(Replacement, CopiesAndMovesUnderNoNameThatAnotherEntryHas)
{
    // Used for the real folder and for the expected one, so both hold the same occupied names and
    // differ only in what the operations should change.
    const auto layOut = [](const TempFolder& folder, const std::string& target) {
        folder.write(L"to/g", target);
        // Each name is taken as a file in "to/", beside the target of the file calls, and as a
        // folder at the top, beside the target folder "dir/".
        for (const std::wstring& name : namesDrawnNext(4)) {
            folder.write(L"to/" + name, "other");
            folder.write(name + L"/inner", "other");
        }
    };
    layOut(temp, "old");
    temp.write(L"dir/old", "0");
    temp.write(L"from/a", "1");

    // Needs no reseed of its own, as namesDrawnNext ended with one. The later calls do, because
    // the call before them has moved the generator on.
    manager.copyFile(*fake->put("/f", "new"), *temp.uri(L"to/g"), true, nullptr);
    reseed();
    EXPECT_TRUE(manager.moveFile(*fake->put("/f", "newer"), *temp.uri(L"to/g"), true));
    reseed();
    EXPECT_TRUE(manager.moveFolder(*temp.uri(L"from/"), *temp.uri(L"dir/"), true));

    const TempFolder expected;
    // The target now holds the content of the second call, while "from/" and "dir/old" are absent
    // because the folder move took the one and replaced the other.
    layOut(expected, "newer");
    expected.write(L"dir/a", "1");
    EXPECT_EQ(temp.contents(), expected.contents());
}

TEST_F(Replacement, KeepsAReplacedFileHiddenOrOfTheSystem)
{
    for (const DWORD shown : {DWORD{FILE_ATTRIBUTE_HIDDEN}, DWORD{FILE_ATTRIBUTE_SYSTEM}}) {
        const P<IURI> target = temp.write(L"g", "old");
        setAttributes(L"g", shown);
        const P<IReplacementStream> replacement = openReplacement(*target, true);
        writeBytes(*replacement, "new");
        replacement->commit();

        EXPECT_EQ(temp.read(L"g"), "new");
        // The mask ignores attributes such as the archive bit. Equality also fails if the other of
        // the two attributes was added.
        EXPECT_EQ(attributesOf(L"g") & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), shown);
        // Windows can refuse to overwrite a hidden or system file, and the next round writes "g"
        // again.
        setAttributes(L"g", FILE_ATTRIBUTE_NORMAL);
    }
}

TEST_F(Replacement, KeepsAFileThatAMoveReplacesHiddenOrOfTheSystem)
{
    // Both ways to move go through the same checks, and the text tells them apart in a failure
    // message.
    const std::vector<std::pair<const char*, std::function<void(const IURI&, const IURI&)>>> moves = {
        {"the system's move", [&](const IURI& from, const IURI& to) { getSystem()->moveFile(from, to, true); }},
        {"the manager's move", [&](const IURI& from, const IURI& to) { manager.moveFile(from, to, true); }},
    };
    for (const auto& [name, move] : moves) {
        for (const DWORD shown : {DWORD{FILE_ATTRIBUTE_HIDDEN}, DWORD{FILE_ATTRIBUTE_SYSTEM}}) {
            const P<IURI> target = temp.write(L"g", "old");
            setAttributes(L"g", shown);
            move(*temp.write(L"f", "new"), *target);

            // "f" is missing from the expected text because the move must also have removed its
            // source.
            EXPECT_EQ(temp.contents(), "g=new") << name;
            EXPECT_EQ(attributesOf(L"g") & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), shown) << name;
            setAttributes(L"g", FILE_ATTRIBUTE_NORMAL);
        }
    }
}

TEST_F(Replacement, LeavesOneWholeTargetWhenTwoThreadsCopyOntoItAtOnce)
{
    const P<IURI> target = temp.write(L"g", "old");
    StartingLine start(2);
    const auto copy = [&](char fill) {
        // Each thread copies from its own file, named after the character that fills it, so the
        // final target can be matched to one source.
        const P<IURI> source = temp.write(std::wstring(1, static_cast<wchar_t>(fill)), std::string(200'000, fill));
        start.arriveAndWait();
        for (int round = 0; round < 10; ++round) {
            // Caught within the loop so that a refused round does not end the others. An exception
            // that left the second thread's function would terminate the process.
            try {
                manager.copyFile(*source, *target, true, nullptr);
            } catch (const CError&) {
                // Windows may refuse to replace a file that the other thread is replacing; that costs nothing.
            }
        }
    };
    std::thread other(copy, 'a');
    // This thread is the second of the two that the starting line waits for.
    copy('b');
    other.join();

    const std::string copied = temp.read(L"g");
    // A target mixed from both copies would equal neither source.
    EXPECT_TRUE(copied == temp.read(L"a") || copied == temp.read(L"b"));
    // The three names with their signs and blanks take 8 characters, so the whole text has
    // 600,008. Any leftover entry would make it longer.
    EXPECT_EQ(temp.contents().size(), std::string("a= b= g=").size() + 3 * 200'000);
}

TEST_F(Replacement, NamesTheTargetWhenTwoThreadsMoveOntoItAtOnce)
{
    const P<IURI> target = temp.write(L"g", "old");
    const String path = temp.path(L"g");
    // One list for each thread, so neither needs a lock. They are read only after the join.
    std::vector<String> errors[2];
    StartingLine start(2);
    const auto move = [&](int side) {
        const std::wstring name(1, static_cast<wchar_t>(L'a' + side));
        start.arriveAndWait();
        for (int round = 0; round < 10; ++round) {
            try {
                // The source is written anew in each round because a successful move takes it
                // away.
                manager.moveFile(*temp.write(name, std::string(100'000, 'a' + side)), *target, true);
            } catch (const CError& error) {
                errors[side].push_back(error.getDescription());
            }
        }
    };
    std::thread other(move, 1);
    move(0);
    other.join();

    for (const std::vector<String>& side : errors) {
        // A message must name the file the caller asked for, and not the temporary one, whose name
        // begins with a tilde.
        for (const String& error : side)
            EXPECT_TRUE(error->find(*path) != StringPos::npos && error->find(L"~") == StringPos::npos) << utf8(error);
    }
    const std::string moved = temp.read(L"g");
    EXPECT_TRUE(moved == std::string(100'000, 'a') || moved == std::string(100'000, 'b'));
    // Only the tilde is looked for, since a move that failed in the last round may rightly leave
    // "a" or "b" behind.
    EXPECT_EQ(temp.contents().find("~"), std::string::npos);
}

TEST_F(Replacement, LeavesNoPartOfAReplacementWhoseProcessEndsBeforeItIsInPlace)
{
    temp.write(L"settings", "old");
    const std::string before = temp.listing();
    std::array<wchar_t, MAX_PATH> self{};
    // The probe is looked for in the folder of the running test program.
    GetModuleFileNameW(nullptr, self.data(), self.size());
    // Both paths are quoted, as either may contain blanks, and the probe accepts exactly one
    // argument.
    std::wstring command = L'"' + std::filesystem::path(self.data()).replace_filename("replacement_probe.exe").wstring()
        + L"\" \"" + WideText(temp.path(L"settings")).get() + L'"';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(
        CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
    const KernelHandle process(started.hProcess);
    const KernelHandle thread(started.hThread);
    // The exit code means something only after the process has ended; until then Windows reports
    // it as still active.
    ASSERT_EQ(WaitForSingleObject(process.get(), kProbeTimeout), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.get(), &exitCode);

    // The probe ends itself with 3 after its write and flush, and returns 1 for wrong arguments.
    // This value shows that it did get halfway.
    EXPECT_EQ(exitCode, 3U) << "the probe ended otherwise than halfway";
    EXPECT_EQ(temp.listing(), before);
}

TEST_F(Replacement, KeepsTheTargetWhenAWriteOrTheRenameFails)
{
    FaultyFiles faulty;
    const P<IURI> source = fake->put("/f", std::string(200'000, 'x'));
    const P<IURI> target = temp.write(L"dir/g", "old");
    temp.write(L"dir/neighbour", "n");
    const std::string before = temp.contents();

    // Halfway through the 200,000 bytes, so part of the new content is already written when the
    // fault comes.
    faulty.failWritesAt(100'000);
    EXPECT_THROW(manager.copyFile(*source, *FaultyFiles::faulty(*target), true, nullptr), CError);
    faulty.failWritesAt(std::nullopt);
    // With the write fault switched off, the whole content can be written, and it is the read-only
    // target that refuses to be replaced.
    setAttributes(L"dir/g", FILE_ATTRIBUTE_READONLY);
    EXPECT_THROW(manager.copyFile(*source, *FaultyFiles::faulty(*target), true, nullptr), CError);
    EXPECT_THROW(manager.copyFile(*source, *target, true, nullptr), CError);
    EXPECT_THROW(manager.moveFile(*source, *target, true), CError);
    setAttributes(L"dir/g", FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(fake->contents() == "f=" + std::string(200'000, 'x'));
    EXPECT_TRUE(temp.contents() == before);
}

TEST_F(Replacement, ReplacesTheTargetOfAMoveOnlyOnceTheSourceIsGone)
{
    const P<IURI> source = temp.write(L"from/f", "new");
    const P<IURI> target = temp.write(L"to/g", "old");
    temp.write(L"to/neighbour", "n");
    const std::string before = temp.contents();
    {
        // While this stream is open the source cannot be removed, so the move must fail with the
        // old target still there. The block closes it before the second attempt.
        const P<IInStream> held = hold(*source);
        EXPECT_ANY_THROW(manager.moveFile(*source, *target, true));
        EXPECT_EQ(temp.contents(), before);
    }
    EXPECT_TRUE(manager.moveFile(*source, *target, true));
    EXPECT_EQ(temp.contents(), "from/ to/ to/g=new to/neighbour=n");
}

TEST_F(Replacement, ChangesNothingForAMoveFromAPathTooLongForTheRecycleBin)
{
    // If temp.path() has 40 characters, the folder's name gets 4 + 210 and its path, with the
    // slash, ends at 255. The file's name then gets 26, which makes 281 in all, past the usual
    // limit of 260, while no single name is too long.
    const std::wstring folder = L"from" + std::wstring(250 - temp.path()->getLength(), L'x') + L"/";
    const P<IURI> source = temp.write(folder + std::wstring(281 - temp.path(folder)->getLength(), L'f'), "new");
    const P<IURI> target = temp.write(L"to/g", "old");
    ASSERT_EQ(temp.path(folder)->getLength() + source->getName()->getLength(), 281);
    const std::string before = temp.contents();

    EXPECT_THROW(manager.moveFile(*source, *target, true), CError);
    // Without an old target, the unchanged snapshot shows that no new file was left either.
    EXPECT_THROW(manager.moveFile(*source, *temp.uri(L"to/new"), false), CError);
    EXPECT_EQ(temp.contents(), before);
}

TEST_F(Replacement, ChangesNothingForAFolderMoveFromAPathTooLongForTheRecycleBin)
{
    // Here the folder's own path reaches 281 with its slash: for a temp.path() of 40 characters, 4
    // + 236 + 1 follow.
    const std::wstring folder = L"from" + std::wstring(281 - temp.path()->getLength() - 5, L'x') + L"/";
    temp.write(folder + L"f", "new");
    temp.write(L"to/old", "0");
    ASSERT_EQ(temp.path(folder)->getLength(), 281);
    const std::string before = temp.contents();

    EXPECT_THROW(manager.moveFolder(*temp.uri(folder), *temp.uri(L"to/"), true), CError);
    EXPECT_THROW(manager.moveFolder(*temp.uri(folder), *temp.uri(L"new/"), false), CError);
    EXPECT_EQ(temp.contents(), before);
}

TEST_F(Replacement, SwapsInAFolderOnlyOnceTheWholeCopyHasArrived)
{
    temp.write(L"from/a", "1");
    const P<IURI> locked = temp.write(L"from/sub/b", "2");
    temp.write(L"to/old", "0");
    temp.write(L"to/sub/older", "00");
    temp.write(L"neighbour", "n");
    const std::string before = temp.contents();
    // Sharing nothing, this keeps the copy from reading one file deep in the tree, while "from/a"
    // stays readable.
    P<IInStream> held = openInStream(*locked, StreamShareMode::exclusive);
    EXPECT_THROW(manager.moveFolder(*temp.uri(L"from/"), *temp.uri(L"to/"), true), CFileError);
    // Must come before the comparison, which reads the bytes of every file, this one included.
    held.reset();
    EXPECT_EQ(temp.contents(), before);

    EXPECT_TRUE(manager.moveFolder(*temp.uri(L"from/"), *temp.uri(L"to/"), true));
    // "to/old" and "to/sub/older" are gone: the target folder is replaced and not merged with the
    // new one.
    EXPECT_EQ(temp.contents(), "neighbour=n to/ to/a=1 to/sub/ to/sub/b=2");
}

} // namespace
} // namespace orlo::win32
