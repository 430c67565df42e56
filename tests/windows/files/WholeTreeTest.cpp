#include "core/errors/CError.h"
#include "data/filesystem/IFileSystemManager.h"
#include "tests/support/Text.h"
#include "tests/support/windows/SmallDrive.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/support/Handles.h"
#include "windows/system/ISystem.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

namespace orlo::win32 {
namespace {

constexpr std::uint64_t kDriveSize = 1024 * 1024;

/// An entry that Windows' ordinary calls or the shell cannot take as it is spelt, put into a tree beside plain ones.
struct Awkward {
    const char* what;
    std::wstring entry;
};

const std::vector<Awkward>& awkwardEntries()
{
    static const std::wstring level(110, L'd');
    static const std::vector<Awkward> entries = {
        {"nothing awkward", L""},
        {"a file nested past 260 characters", level + L'/' + level + L'/' + std::wstring(110, L'f')},
        {"a name that ends in a dot", L"sub/dot."},
        {"a name that ends in a blank", L"sub/blank "},
        {"a device's name", L"sub/nul"},
    };
    return entries;
}

/// The last name of an entry named relative to a temporary folder.
std::wstring nameOf(const std::wstring& entry)
{
    return entry.substr(entry.rfind(L'/') + 1);
}

/// A file of the tree held open while an operation runs, if any.
struct Hold {
    std::wstring name;
    DWORD share = 0;

    bool isHeld() const { return !name.empty(); }
    bool isOnTarget() const { return name.starts_with(L"dst/"); }
    std::string what() const
    {
        if (!isHeld())
            return "nothing held";
        return (isOnTarget() ? "the old target held sharing " : "the source held sharing ") + std::to_string(share);
    }
};

const std::vector<DWORD> kShares = {0, FILE_SHARE_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE};

/// One line of a listing: "name attributes" for a folder, "name attributes size hash" for a file.
struct Listed {
    std::string name;
    std::string attributes;
    std::string content;

    explicit Listed(const std::string& line)
    {
        const std::size_t last = line.rfind(' ');
        if (line[last - 1] == '/') {
            name = line.substr(0, last);
            attributes = line.substr(last + 1);
            return;
        }
        const std::size_t size = line.rfind(' ', last - 1);
        const std::size_t facts = line.rfind(' ', size - 1);
        name = line.substr(0, facts);
        attributes = line.substr(facts + 1, size - facts - 1);
        content = line.substr(size);
    }
};

/// A listing, its entries below "dst/" shown without attributes, which a copy to another drive need not keep.
std::string comparable(const std::vector<Listed>& entries)
{
    std::vector<std::string> lines;
    for (const Listed& entry : entries)
        lines.push_back(entry.name + (entry.name.starts_with("dst/") ? "" : " " + entry.attributes) + entry.content);
    std::ranges::sort(lines);
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

std::vector<Listed> entriesOf(const std::string& listing)
{
    std::vector<Listed> entries;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);)
        entries.emplace_back(line);
    return entries;
}

/// Trees on a drive that really has no bin, and on C:, which has one, moved and deleted by every way the library has,
/// with an entry that the shell cannot take, or a file held open under every share. Around each call every entry of
/// both drives, of the current folder and of its parent is listed with its attributes, size and a hash of its bytes: a
/// call either does all it was asked and nothing else, or fails and leaves everything as it was.
class FullDiskTrees : public LocalFileSystem {
protected:
    struct Operation {
        const char* name;
        const TempFolder* source;
        const TempFolder* target; ///< None for a delete.
        bool overwrites;
        bool usesTheShell; ///< Of the source, which it deletes to the bin.
        std::function<void()> call;
    };

    void SetUp() override
    {
        if (!drive.whyMissing().empty())
            GTEST_SKIP() << "skipped, as no drive of its own could be made: " << drive.whyMissing();
        onDrive.emplace(drive.root());
        outer.write(L"beside", "next to the current folder");
        outer.write(L"here/one", "1");
        outer.write(L"here/two", "22");
        current.emplace(outer.path(L"here/"));
    }

    std::string listings() const
    {
        return onDrive->listing() + "-- on C:\n" + temp.listing() + "-- around the current folder\n" + outer.listing();
    }

    static void makeTree(const TempFolder& place, std::wstring_view name, const Awkward& awkward)
    {
        const std::wstring root = std::wstring(name) + L'/';
        place.write(root + L"a", "a");
        place.write(root + L"sub/c", "ccc");
        place.write(root + L"z", std::string(5000, 'z'));
        if (!awkward.entry.empty())
            place.write(root + awkward.entry, "awkward");
    }

    std::vector<Operation> operations() const
    {
        const P<IURI> onDriveSrc = onDrive->uri(L"src/");
        const P<IURI> onCSrc = temp.uri(L"src/");
        const TempFolder* d = &*onDrive;
        const TempFolder* c = &temp;
        return {
            {"the manager's delete to the bin", d, nullptr, false, true,
             [=, this] { manager.deleteTree(*onDriveSrc, true); }},
            {"the manager's delete to the bin on C:", c, nullptr, false, true,
             [=, this] { manager.deleteTree(*onCSrc, true); }},
            {"the manager's delete", d, nullptr, false, false, [=, this] { manager.deleteTree(*onDriveSrc, false); }},
            {"the system's delete", d, nullptr, false, false, [=, this] { system.deleteTree(*onDriveSrc); }},
            {"the manager's delete on C:", c, nullptr, false, false, [=, this] { manager.deleteTree(*onCSrc, false); }},
            {"the system's delete on C:", c, nullptr, false, false, [=, this] { system.deleteTree(*onCSrc); }},
            {"the system's delete to the bin", d, nullptr, false, true,
             [=, this] { system.deleteFolderUndoable(*onDriveSrc); }},
            {"the system's delete to the bin on C:", c, nullptr, false, true,
             [=, this] { system.deleteFolderUndoable(*onCSrc); }},
            {"the manager's move to C:", d, c, false, true,
             [=, this] { manager.moveFolder(*onDriveSrc, *temp.uri(L"dst/"), false); }},
            {"the manager's move over a folder on C:", d, c, true, true,
             [=, this] { manager.moveFolder(*onDriveSrc, *temp.uri(L"dst/"), true); }},
            {"the manager's move over a folder on the drive", d, d, true, true,
             [=, this] { manager.moveFolder(*onDriveSrc, *onDrive->uri(L"dst/"), true); }},
            {"the manager's move to the drive", c, d, false, true,
             [=, this] { manager.moveFolder(*onCSrc, *onDrive->uri(L"dst/"), false); }},
            {"the system's move", d, d, false, false,
             [=, this] { system.moveFolder(*onDriveSrc, *onDrive->uri(L"dst/"), false); }},
            {"the system's move over a folder", d, d, true, false,
             [=, this] { system.moveFolder(*onDriveSrc, *onDrive->uri(L"dst/"), true); }},
            {"the system's move over a folder on C:", c, c, true, false,
             [=, this] { system.moveFolder(*onCSrc, *temp.uri(L"dst/"), true); }},
        };
    }

    std::string comparableListings() const
    {
        return comparable(entriesOf(onDrive->listing())) + "-- on C:\n" + comparable(entriesOf(temp.listing()));
    }

    /// What comparableListings must show once the operation has done all it was asked: the source gone, and in its
    /// place, for a move, its entries below the target, which is gone.
    std::string afterSuccess(const Operation& operation) const
    {
        const std::vector<Listed> source = entriesOf(operation.source->listing());
        const auto expected = [&](const TempFolder& place) {
            std::vector<Listed> entries;
            for (const Listed& entry : entriesOf(place.listing())) {
                const bool goes = (&place == operation.source && entry.name.starts_with("src/"))
                    || (&place == operation.target && entry.name.starts_with("dst/"));
                if (!goes)
                    entries.push_back(entry);
            }
            for (Listed entry : &place == operation.target ? source : std::vector<Listed>()) {
                if (entry.name.starts_with("src/")) {
                    entry.name.replace(0, 4, "dst/");
                    entries.push_back(entry);
                }
            }
            return comparable(entries);
        };
        return expected(*onDrive) + "-- on C:\n" + expected(temp);
    }

    void clear() const
    {
        for (const TempFolder* place : {&*onDrive, &temp})
            for (const wchar_t* name : {L"src/", L"dst/"})
                if (place->exists(name))
                    getSystem()->deleteTree(*place->uri(name));
    }

    const SmallDrive drive{kDriveSize};
    std::optional<TempFolder> onDrive;
    const TempFolder outer;
    std::optional<CurrentFolder> current;
    IFileSystemManager& manager = *getFileSystemManager();
    ISystem& system = *getSystem();
};

TEST_F(FullDiskTrees, MovesOrDeletesATreeWholeOrLeavesAllAsItWas)
{
    for (const Awkward& awkward : awkwardEntries()) {
        for (const Operation& operation : operations()) {
            std::vector<Hold> holds = {{}};
            for (const DWORD share : kShares) {
                holds.push_back({L"src/sub/c", share});
                if (operation.overwrites)
                    holds.push_back({L"dst/sub/c", share});
            }
            for (const Hold& hold : holds) {
                const std::string what = std::string(operation.name) + ", " + awkward.what + ", " + hold.what();
                makeTree(*operation.source, L"src", awkward);
                if (operation.overwrites)
                    makeTree(*operation.target, L"dst", awkward);
                const std::string before = listings();
                const std::string expected = afterSuccess(operation);
                const std::string around = outer.listing();
                String error;
                {
                    const TempFolder& heldPlace = hold.isOnTarget() ? *operation.target : *operation.source;
                    std::optional<FileHandle> held;
                    if (hold.isHeld()) {
                        held.emplace(CreateFileW(WideText(heldPlace.path(hold.name)).get(), GENERIC_READ, hold.share,
                                                 nullptr, OPEN_EXISTING, 0, nullptr));
                        ASSERT_TRUE(*held) << what;
                    }
                    error = descriptionOf<CError>(operation.call);
                }
                // Compared once the file is free again, so that its bytes can be read.
                const bool hasFailed = error != String("(nothing was thrown)");
                if (hasFailed) {
                    EXPECT_EQ(listings(), before) << what << ": " << utf8(error);
                } else {
                    EXPECT_EQ(comparableListings(), expected) << what;
                    EXPECT_EQ(outer.listing(), around) << what;
                }

                EXPECT_FALSE(hasFailed && awkward.entry.empty() && !hold.isHeld())
                    << what << " failed: " << utf8(error);
                // A held file would stay until it is closed, and keep its folder from going.
                const bool isHeldTree = hold.isHeld() && (hold.isOnTarget() || !operation.target);
                const bool isAwkwardForTheShell = !awkward.entry.empty() && operation.usesTheShell;
                EXPECT_TRUE(hasFailed || !(isHeldTree || isAwkwardForTheShell)) << what << " succeeded";
                // A delete that refuses a tree names the entry that stands in its way.
                if (hasFailed && !operation.target) {
                    const bool namesHeld = isHeldTree && error->find(*String(L"sub\\c'")) != StringPos::npos;
                    const bool namesAwkward = isAwkwardForTheShell
                        && error->find(*String((nameOf(awkward.entry) + L"'").c_str())) != StringPos::npos;
                    EXPECT_TRUE(namesHeld || namesAwkward) << what << ": " << utf8(error);
                }
                clear();
            }
        }
    }
}

} // namespace
} // namespace orlo::win32
