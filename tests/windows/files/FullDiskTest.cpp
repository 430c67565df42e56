/*
 * Copies and moves files between a small drive and a local folder, and checks that a failure
 * leaves both as they were and that a success changes what was named and nothing beside it. The
 * same task is given to the system, the file system object and the manager, as each has to keep
 * this rule by itself. Failures are provoked by a full disk, by files held open and by a link. The
 * check compares listings of both places from before and after, so a forgotten temporary file
 * shows up just as a lost one does.
 */
#include "core/errors/CFileError.h"
#include "core/errors/CInvalidArgError.h"
#include "data/filesystem/IFileSystemManager.h"
#include "tests/support/windows/SmallDrive.h"
#include "tests/support/windows/WineHost.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/support/Handles.h"
#include "windows/system/ISystem.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace orlo::win32 {
namespace {

// With 300,000 bytes in use, at most 748,576 of the 1,048,576 are free, too few for the source of
// 900,000. The source alone is smaller than the drive, so it is the used bytes that make the
// difference.
constexpr std::uint64_t kDriveSize = 1024 * 1024;
constexpr std::size_t kSourceSize = 900'000;
constexpr std::size_t kUsedSize = 300'000;

using Operation = std::pair<const char*, std::function<void()>>;

/// A drive of 1 MiB that really fills, and a folder on it, beside the local folder `temp`. Around every operation both
/// are listed whole, each file with its size, attributes and a hash of its bytes.
class FullDisk : public LocalFileSystem {
protected:
    void SetUp() override
    {
        if (!drive.whyMissing().empty())
            GTEST_SKIP() << "skipped, as no drive of its own could be made: " << drive.whyMissing();
        // Made here and not with the other members, because the drive may be missing. In that case
        // the skip above returns first, the optional stays empty and the test's body does not run.
        onDrive.emplace(drive.root());
    }

    std::string listings() const { return onDrive->listing() + "-- beside it:\n" + temp.listing(); }

    /// Each operation fails as the disk fills, and leaves both folders as they were, also for a read-only source,
    /// whose copies are read-only too.
    void expectEachToFillTheDisk(const std::vector<Operation>& operations) const
    {
        for (const DWORD attributes : {DWORD{FILE_ATTRIBUTE_NORMAL}, DWORD{FILE_ATTRIBUTE_READONLY}}) {
            setAttributes(L"source", attributes);
            for (const auto& [name, operation] : operations) {
                // Taken after the attributes are set, because the listing contains them, and anew
                // for every operation.
                const std::string before = listings();
                const String error = descriptionOf<CError>(operation);
                // Looks for the system's own text for a full disk, so that an operation which
                // fails for another reason, such as a read-only file, does not pass.
                EXPECT_NE(error->find(*systemErrorText(ERROR_DISK_FULL)), StringPos::npos)
                    << name << ": " << utf8(error);
                EXPECT_EQ(listings(), before) << name << ", attributes " << attributes;
            }
        }
    }

    // Declared before the folder on it, so that the folder is destroyed first, while the drive
    // still exists.
    const SmallDrive drive{kDriveSize};
    std::optional<TempFolder> onDrive;
    const P<IURI> source = temp.write(L"source", std::string(kSourceSize, 's'));
    IFileSystemManager& manager = *getFileSystemManager();
    ISystem& system = *getSystem();
};

TEST_F(FullDisk, LeavesNothingOfACopyOrMoveToAFreePlace)
{
    onDrive->write(L"used", std::string(kUsedSize, 'u'));
    const P<IURI> target = onDrive->uri(L"new");

    // The operations run one after another on the same names. That works because each has to fail
    // without a trace, which leaves the target's place free for the next. An overwriting call must
    // cope with a target that does not exist.
    expectEachToFillTheDisk({
        {"the manager's copy", [&] { manager.copyFile(*source, *target, false, nullptr); }},
        {"the manager's overwriting copy", [&] { manager.copyFile(*source, *target, true, nullptr); }},
        {"the manager's move", [&] { manager.moveFile(*source, *target, false); }},
        {"the manager's overwriting move", [&] { manager.moveFile(*source, *target, true); }},
        {"the file system's copy", [&] { files->copyFile(*source, *target, false, nullptr); }},
        {"the system's move", [&] { system.moveFile(*source, *target, false); }},
    });
}

TEST_F(FullDisk, KeepsTheTargetOfACopyOrMoveOverIt)
{
    // Here the old target itself takes up the room. It has to stay until the new file is complete,
    // so its 300,000 bytes cannot be counted as free, and the 900,000 of the source do not fit
    // beside them.
    const P<IURI> target = onDrive->write(L"target", std::string(kUsedSize, 't'));

    expectEachToFillTheDisk({
        {"the file system's copy", [&] { files->copyFile(*source, *target, true, nullptr); }},
        {"the system's copy", [&] { system.copyFile(*source, *target, true); }},
        {"the system's move", [&] { system.moveFile(*source, *target, true); }},
        {"the manager's copy", [&] { manager.copyFile(*source, *target, true, nullptr); }},
        {"the manager's move", [&] { manager.moveFile(*source, *target, true); }},
    });
}

TEST_F(FullDisk, MovesBetweenVolumesWhatFitsAndChangesTheNamedEntriesOnly)
{
    // A bystander on the drive, which has to survive the move onto `target` as well as the move
    // away from it.
    onDrive->write(L"other", "stays");
    const P<IURI> small = temp.write(L"small", "moved");
    const P<IURI> target = onDrive->write(L"target", "old");

    system.moveFile(*small, *target, true);
    EXPECT_EQ(onDrive->contents(), "other=stays target=moved");
    EXPECT_FALSE(temp.exists(L"small"));
    system.moveFile(*target, *temp.uri(L"back"), false);
    EXPECT_EQ(onDrive->contents(), "other=stays");
    EXPECT_EQ(temp.read(L"back"), "moved");
}

TEST_F(FullDisk, KeepsAFileThatAMoveBetweenVolumesReplacesHidden)
{
    const std::vector<std::pair<const char*, std::function<void(const IURI&, const IURI&)>>> moves = {
        {"the system's move", [&](const IURI& from, const IURI& to) { system.moveFile(from, to, true); }},
        {"the manager's move", [&](const IURI& from, const IURI& to) { manager.moveFile(from, to, true); }},
    };
    for (const auto& [name, move] : moves) {
        const P<IURI> target = onDrive->write(L"target", "old");
        const std::wstring path = std::wstring(WideText(onDrive->path(L"target")).get());
        // The moved file is not hidden, so the attribute can only come from the file that it
        // replaces.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
        move(*temp.write(L"small", "moved"), *target);

        EXPECT_EQ(onDrive->contents(), "target=moved") << name;
        EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN) << name;
        // Lets the second round start from a plain file again.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST_F(FullDisk, MovesAReadOnlyFileBetweenVolumes)
{
    for (const bool overwrite : {false, true}) {
        // Without overwriting the place has to be free, so this round gets just a URI and no file.
        const P<IURI> target = overwrite ? onDrive->write(L"target", "old") : onDrive->uri(L"target");
        temp.write(L"small", "moved");
        setAttributes(L"small", FILE_ATTRIBUTE_READONLY);

        system.moveFile(*temp.uri(L"small"), *target, overwrite);
        EXPECT_EQ(onDrive->contents(), "target=moved") << overwrite;
        EXPECT_TRUE(GetFileAttributesW(WideText(onDrive->path(L"target")).get()) & FILE_ATTRIBUTE_READONLY);
        EXPECT_FALSE(temp.exists(L"small")) << overwrite;
        // Windows refuses to delete a read-only file, so the attribute has to go first. The next
        // round then starts with an empty folder.
        SetFileAttributesW(WideText(onDrive->path(L"target")).get(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(WideText(onDrive->path(L"target")).get());
    }
}

TEST_F(FullDisk, KeepsBothSidesOfAMoveBetweenVolumesThatFailsAtAnyStep)
{
    const P<IURI> small = temp.write(L"small", "new");
    const P<IURI> target = onDrive->write(L"target", "old");
    const std::string before = listings();
    const std::vector<Operation> moves = {
        {"the system's move", [&] { system.moveFile(*small, *target, true); }},
        {"the manager's move", [&] { manager.moveFile(*small, *target, true); }},
    };

    // The copy cannot be made, the old target cannot be set aside, or the source cannot go once its copy is in place.
    for (const P<IURI>& held : {small, target}) {
        // An exclusive stream on the source keeps it from being read, so no copy comes about. One
        // that shares reading lets the copy succeed and then blocks the deletion of the source. On
        // the target, either mode prevents its replacement. With two moves this makes eight
        // failures.
        for (const StreamShareMode share : {StreamShareMode::exclusive, StreamShareMode::read}) {
            for (const auto& [name, move] : moves) {
                P<IInStream> stream = openInStream(*held, share);
                EXPECT_THROW(move(), CError) << name;
                // Has to be closed before the listing, which reads the files to hash them and
                // could not open one that is held exclusively.
                stream.reset();
                EXPECT_EQ(listings(), before) << name;
            }
        }
    }
}

TEST_F(FullDisk, LeavesNoPartOfAFolderMovedToAFreePlaceWhereAFileIsHeld)
{
    temp.write(L"src/a", "1");
    temp.write(L"src/b", "2");
    temp.write(L"src/sub/c", "3");
    const P<IURI> target = onDrive->uri(L"dst/");
    const std::string before = listings();
    {
        // A share mode of 0 keeps others from opening the file at all. It lies in a subfolder, so
        // other parts of the folder may have been copied by the time the move meets it. The block
        // closes the handle before the listing.
        const FileHandle exclusive(
            CreateFileW(WideText(temp.path(L"src/sub/c")).get(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(exclusive);
        EXPECT_THROW(manager.moveFolder(*temp.uri(L"src/"), *target, false), CFileError);
    }
    EXPECT_EQ(listings(), before);
    // The same move succeeds once the handle is closed, so it was the held file that stopped it,
    // and nothing left at the target is in the way.
    EXPECT_TRUE(manager.moveFolder(*temp.uri(L"src/"), *target, false));
    EXPECT_EQ(onDrive->contents(), "dst/ dst/a=1 dst/b=2 dst/sub/ dst/sub/c=3");
}

TEST_F(FullDisk, KeepsAFolderThatCannotGoWholeFromADriveWithoutABin)
{
    // No bin takes what lies on the drive, so the shell deletes the source of a move, entry by entry.
    onDrive->write(L"outside/keep", "precious");
    onDrive->write(L"src/a", "1");
    onDrive->write(L"src/sub/c", "2");
    // Two states are recorded, as the first failure is checked with the link in place and the
    // second without it.
    const std::string withoutLink = listings();
    onDrive->linkFolder(L"src/link", L"outside");
    const std::string withLink = listings();

    EXPECT_THROW(manager.moveFolder(*onDrive->uri(L"src/"), *temp.uri(L"dst/"), false), CError);
    EXPECT_EQ(listings(), withLink);

    // Takes away the link itself and not what it leads to. The assertion after it makes sure that
    // `outside/keep` is still there before the test goes on.
    runOnWineHost({"rm"}, {std::wstring(WideText(onDrive->path(L"src/link")).get())});
    ASSERT_EQ(listings(), withoutLink);
    // The file can still be read and therefore copied, but not deleted. The move thus fails late,
    // when it clears the source, and `src/a` has to be there afterwards all the same.
    P<IInStream> held = openInStream(*onDrive->uri(L"src/sub/c"), StreamShareMode::read);
    EXPECT_THROW(manager.moveFolder(*onDrive->uri(L"src/"), *temp.uri(L"dst/"), false), CError);
    held.reset();
    EXPECT_EQ(listings(), withoutLink);
}

} // namespace
} // namespace orlo::win32
