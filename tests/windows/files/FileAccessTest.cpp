/*
 * Checks how the system waits for exclusive access to a file, and that it opens a file with the
 * registered application. The waits run against a stream that holds the file open, one of them on
 * a second thread. The application is a shell command that makes a folder, which serves as the
 * sign that it ran.
 */
#include "core/errors/CInvalidArgError.h"
#include "tests/support/windows/TempRegistryKey.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/support/Handles.h"
#include "windows/system/ISystem.h"

#include <chrono>
#include <future>

namespace orlo::win32 {
namespace {

using namespace std::chrono_literals;
using FileAccess = LocalFileSystem;

TEST_F(FileAccess, ProbesWithoutLeavingOrLosingAFile)
{
    EXPECT_TRUE(getSystem()->waitForExclusiveAccess(*temp.write(L"empty"), 0, 0, false));
    EXPECT_TRUE(getSystem()->waitForExclusiveAccess(*temp.uri(L"missing"), 0, 0, false));
    // For a missing file the last argument decides: false counts it as free, true does not.
    EXPECT_FALSE(getSystem()->waitForExclusiveAccess(*temp.uri(L"missing"), 0, 0, true));
    EXPECT_FALSE(getSystem()->waitForExclusiveAccess(CURI(String("web:/a")), -1, 0, false));
    EXPECT_THROW(getSystem()->waitForExclusiveAccess(CURI(String("file://host")), -1, 0, false), CInvalidArgError);
    // The probes neither created "missing" nor removed "empty".
    EXPECT_EQ(temp.contents(), "empty=");
}

TEST_F(FileAccess, WaitsUntilTheTimeIsUpOrTheFileIsFree)
{
    const P<IURI> file = temp.write(L"a");
    const P<IInStream> held = hold(*file);
    ISystem& system = *getSystem();
    // Needs its own thread, since without a time limit it returns only once the file is free. The
    // stream must be closed before get(), or the test hangs.
    auto unlimited = std::async(std::launch::async, [&] { return system.waitForExclusiveAccess(*file, -1, 0, true); });

    const auto start = std::chrono::steady_clock::now();
    // The interval of 60 seconds must be cut to the 150 ms that remain, hence the upper bound of
    // 30 seconds.
    EXPECT_FALSE(system.waitForExclusiveAccess(*file, 150, 60'000, true));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 130ms);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);

    held->close();
    EXPECT_TRUE(unlimited.get());
}

TEST_F(FileAccess, OpensAFileWithTheApplicationRegisteredForIt)
{
    wchar_t interpreter[MAX_PATH]{};
    GetEnvironmentVariableW(L"ComSpec", interpreter, MAX_PATH);
    // "rem" swallows the file's path, so the command ignores the file and only makes the folder.
    const String command = String(interpreter) + " /c mkdir \"" + temp.path(L"opened") + "\" & rem \"%1\"";
    const TempRegistryKey extension(HKEY_CLASSES_ROOT, L".orloopen");
    const TempRegistryKey type(HKEY_CLASSES_ROOT, L"orloopenfile");
    extension.setText(L"", L"", type.path());
    type.setText(LR"(shell\open\command)", L"", WideText(command).get());
    const P<IURI> file = temp.write(L"a.orloopen");

    // Wine finds an association only for a path that is all extension.
    const P<IURI> application = getSystem()->getAssociatedApplication(CURI(String(".orloopen")));
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->getName(), "cmd.exe");
    EXPECT_EQ(getSystem()->getAssociatedApplication(*temp.write(L"a.orlounknown")), nullptr);

    // Set up before the file is opened, so that a folder made at once is not missed.
    const TUniqueHandle<HANDLE, FindCloseChangeNotification, kInvalidHandleValue> change(
        FindFirstChangeNotificationW(WideText(temp.path()).get(), FALSE, FILE_NOTIFY_CHANGE_DIR_NAME));
    getSystem()->shellOpen(*file);
    WaitForSingleObject(change.get(), 30'000);
    EXPECT_TRUE(temp.exists(L"opened"));
}

} // namespace
} // namespace orlo::win32
