#include "core/io/IURI.h"
#include "windows/support/Handles.h"
#include "windows/system/IPathes.h"
#include "windows/time/CFileTimes.h"
#include "windows/time/FileTime.h"

#include <bit>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

constexpr std::uint64_t k1900 = 94'354'848'000'000'000;
constexpr std::uint64_t k1970 = 116'444'736'000'000'000;

TEST(FileTime, CountsFrom1900AndRoundsTowardZero)
{
    const struct {
        std::uint64_t ticks;
        std::int64_t microseconds, milliseconds;
    } cases[] = {
        {k1900, 0, 0},
        {k1900 + 9, 0, 0},
        {k1900 - 9, 0, 0},
        {k1900 - 15, -1, 0},
        {0, -9'435'484'800'000'000, -9'435'484'800'000},
        {k1970, 2'208'988'800'000'000, 2'208'988'800'000},
    };
    for (const auto& [ticks, microseconds, milliseconds] : cases) {
        SCOPED_TRACE(ticks);
        EXPECT_EQ(fileTimeToMicroseconds(std::bit_cast<FILETIME>(ticks)), microseconds);
        EXPECT_EQ(fileTimeToMilliseconds(std::bit_cast<FILETIME>(ticks)), milliseconds);

        FILETIME back;
        microsecondsToFileTime(microseconds, back);
        EXPECT_EQ(fileTimeToMicroseconds(back), microseconds);
    }
}

TEST(FileTimes, AreThoseOfTheFileOrZero)
{
    wchar_t folder[MAX_PATH];
    wchar_t path[MAX_PATH];
    ASSERT_TRUE(GetTempPathW(MAX_PATH, folder) && GetTempFileNameW(folder, L"tim", 0, path));
    {
        const FileHandle file(CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        const auto accessed = std::bit_cast<FILETIME>(k1970 + 20'000'000);
        const auto written = std::bit_cast<FILETIME>(k1970 + 10'000'000);
        ASSERT_TRUE(SetFileTime(file.get(), nullptr, &accessed, &written));
    }
    const P<IFileTimes> times = newObject<CFileTimes>(*pathToURI(path));
    DeleteFileW(path);

    EXPECT_EQ(times->getLastWriteTimeValue(), 2'208'988'801'000u);
    EXPECT_EQ(times->getLastAccessTimeValue(), 2'208'988'802'000u);
    EXPECT_EQ(times->getLastWriteTime().zone, CDateTime::noZone);
    for (const wchar_t* noFile : {path, folder})
        EXPECT_EQ(newObject<CFileTimes>(*pathToURI(noFile))->getLastWriteTimeValue(), 0u);
}

} // namespace
} // namespace orlo::win32
