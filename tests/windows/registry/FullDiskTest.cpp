// The file stores on a drive that really fills: what is saved needs no room, and what is not stays to be saved.

#include "core/errors/CError.h"
#include "data/stores/CJsonValueStore.h"
#include "data/stores/IValueStoreManager.h"
#include "tests/support/Errors.h"
#include "tests/support/windows/SmallDrive.h"
#include "windows/support/Handles.h"
#include "windows/support/WideText.h"
#include "windows/support/Win32Error.h"

#include <optional>

#include <gtest/gtest.h>

namespace orlo {
namespace {

using enum ValueStoreMode;

constexpr std::uint64_t kDriveSize = 1024 * 1024;
/// The size of a page of the host's file system, below which no room is left once a write of it fails.
constexpr DWORD kPageSize = 4096;

class FullDisk : public testing::Test {
protected:
    void SetUp() override
    {
        if (!drive.whyMissing().empty())
            GTEST_SKIP() << "skipped, as no drive of its own could be made: " << drive.whyMissing();
        onDrive.emplace(drive.root());
    }

    /// Takes all the room that is left on the drive, until `makeRoom`.
    void fill() const
    {
        const win32::FileHandle filler(CreateFileW(win32::WideText(onDrive->path(L"filler")).get(), GENERIC_WRITE, 0,
                                                   nullptr, CREATE_NEW, 0, nullptr));
        ASSERT_TRUE(filler);
        const std::string page(kPageSize, 'f');
        DWORD written = 0;
        while (WriteFile(filler.get(), page.data(), kPageSize, &written, nullptr) && written == kPageSize) {
        }
        ASSERT_EQ(GetLastError(), ERROR_DISK_FULL);
    }
    void makeRoom() const { ASSERT_TRUE(DeleteFileW(win32::WideText(onDrive->path(L"filler")).get())); }

    P<IValueStore> open(const wchar_t* name) const
    {
        return getValueStoreManager()->createValueStore(*onDrive->uri(name), readWrite);
    }

    const SmallDrive drive{kDriveSize};
    std::optional<TempFolder> onDrive;
};

TEST_F(FullDisk, FlushesWithoutWritingWhenNothingIsUnsavedAndKeepsWhatTheDiskRefused)
{
    for (const wchar_t* name : {L"settings.xml", L"settings.json"}) {
        const P<IValueStore> store = open(name);
        store->setString("a", "saved");
        store->flush();
        fill();
        const std::string full = onDrive->listing();
        store->flush();
        open(name)->flush();
        // Changes that change nothing leave nothing unsaved.
        store->setString("a", "saved");
        store->deleteValue("missing");
        store->flush();
        EXPECT_EQ(onDrive->listing(), full) << name;

        const String error = descriptionOf<CError>([&] {
            store->setString("b", "unsaved");
            store->flush();
        });
        EXPECT_NE(error->find(*win32::systemErrorText(ERROR_DISK_FULL)), StringPos::npos) << utf8(error);
        EXPECT_EQ(onDrive->listing(), full) << name;

        makeRoom();
        store->flush();
        EXPECT_EQ(open(name)->getString("b", null), "unsaved") << name;
    }
}

// A copy into a settings file is taken whole or not at all: where the disk fills before the copy is stored, the file
// holds what it held before.
TEST_F(FullDisk, ACopyIntoASettingsFileThatTheDiskCannotHoldLeavesTheFileAsItWas)
{
    constexpr int kValues = 40;
    const auto source = newObject<CJsonValueStore>(newObject<CVariantMap>(), readWrite);
    for (int value = 0; value < kValues; ++value)
        source->setString(String::fromUTF8(("v" + std::to_string(100 + value)).c_str()),
                          String::fromUTF8(std::string(6000, 'x').c_str()));

    for (const wchar_t* name : {L"settings.xml", L"settings.json"}) {
        const P<IValueStore> target = open(name);
        target->setString("a", "before");
        target->flush();
        // Room for the file as it grows by part of the copy (240 KB), not for the whole copy beside the old file.
        ULARGE_INTEGER free{};
        ASSERT_TRUE(GetDiskFreeSpaceExW(drive.root().c_str(), &free, nullptr, nullptr));
        const std::uint64_t keep = 200 * 1024;
        {
            const win32::FileHandle filler(CreateFileW(win32::WideText(onDrive->path(L"filler")).get(), GENERIC_WRITE,
                                                       0, nullptr, CREATE_NEW, 0, nullptr));
            ASSERT_TRUE(filler);
            const std::string page(kPageSize, 'f');
            DWORD written = 0;
            for (std::uint64_t put = 0; put + keep < free.QuadPart; put += kPageSize)
                ASSERT_TRUE(WriteFile(filler.get(), page.data(), kPageSize, &written, nullptr));
        }
        const std::string before = onDrive->listing();

        const String error = descriptionOf<CError>([&] {
            source->assignTo(*target);
            target->flush();
        });
        EXPECT_NE(error->find(*win32::systemErrorText(ERROR_DISK_FULL)), StringPos::npos) << utf8(error);
        int copied = 0;
        for (int value = 0; value < kValues; ++value)
            copied +=
                open(name)->getString(String::fromUTF8(("v" + std::to_string(100 + value)).c_str()), null)->isNull()
                ? 0
                : 1;
        EXPECT_EQ(copied, 0) << name << ": the file holds " << copied << " of the " << kValues << " values copied";
        EXPECT_EQ(onDrive->listing(), before) << name;
        makeRoom();
    }
}

} // namespace
} // namespace orlo
